/*
 * Fills raw byte buffers, not the record types, with a layout-shaped pattern at fixed offsets.
 * makeLayoutShape starts from a buffer of 0xFF, writes the header, then calls putKeyboard and
 * putGridElement for each half at computed offsets. Those two share putCommon for the type,
 * geometry and animation bytes, and putStyle for 16-byte style blocks. Any byte that no helper
 * writes keeps the 0xFF fill. bytesWithoutRepeats gives the opposite kind of input: seeded random
 * bytes with no repeated three-byte sequence.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <tuple>
#include <vector>

/** Byte buffers shaped like a packed 12,320-byte layout record: a short header, then per half 4 keyboard records
    of 480 bytes and 48 grid element records of 88 bytes, unused bytes 0xFF, elements that differ from each other
    only in a few bytes (position, channel, colours). Used where the compression and transfer are measured or
    tested on realistic input. Header-only so the benchmarks can share it. */
namespace testsupport::layoutshapes
{
constexpr std::size_t kLayoutSize = 12320;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kKeyboardSize = 480;
constexpr std::size_t kGridElementSize = 88;
constexpr std::size_t kKeyboards = 4;
constexpr std::size_t kGridElements = 48;
// Each half is 4 × 480 + 48 × 88 = 1,920 + 4,224 = 6,144 bytes, so 32 + 2 × 6,144 gives the 12,320
// checked below.
constexpr std::size_t kHalfSize = kKeyboards * kKeyboardSize + kGridElements * kGridElementSize;
static_assert (kHeaderSize + 2 * kHalfSize == kLayoutSize, "the shape must have the record's size");

// Writes exactly 16 bytes at style; callers place styles 16 bytes apart, so the blocks never
// overlap. The second colour is each component divided by 4, so r 200 gives 50.
inline void putStyle (std::uint8_t* style, std::uint8_t type, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Two colours, a curve byte, the intensity change and the type.
    const std::uint8_t bytes[16] = {r,
                                    g,
                                    b,
                                    (std::uint8_t) (r / 4),
                                    (std::uint8_t) (g / 4),
                                    (std::uint8_t) (b / 4),
                                    0x80,
                                    0xff,
                                    0xff,
                                    0xff,
                                    0xff,
                                    0xff,
                                    0xff,
                                    0x00,
                                    0x00,
                                    type};
    for (std::size_t i = 0; i < 16; ++i)
        style[i] = bytes[i];
}

// Writes bytes 53 to 71 of an element or keyboard record: the type at 53, six geometry bytes at 54
// to 59 (the last two zero), and three 4-byte animation entries at 60, 64 and 68. Bytes 44 to 52
// are left as they were.
inline void putCommon (std::uint8_t* element,
                       unsigned index,
                       std::uint8_t type,
                       std::uint8_t x,
                       std::uint8_t y,
                       std::uint8_t w,
                       std::uint8_t h)
{
    element[53] = type;
    const std::uint8_t geometry[6] = {x, y, w, h, 0, 0};
    for (std::size_t i = 0; i < 6; ++i)
        element[54 + i] = geometry[i];
    // Click, slide and release animations.
    for (std::size_t a = 0; a < 3; ++a)
    {
        element[60 + a * 4] = (std::uint8_t) (0x21 + a);
        // The second animation byte is 0x40 + index × 8 truncated to a byte, so elements differ
        // here; index 30 gives 0x40 + 240 = 304, which is stored as 48.
        element[61 + a * 4] = (std::uint8_t) (0x40 + index * 8);
        element[62 + a * 4] = 0x10;
        element[63 + a * 4] = 0xc0;
    }
}

// Lays out one 88-byte grid element: MIDI bytes 0 to 2, fader-only bytes 3 to 16, the common block
// at 53 to 71, and one style at 72 to 87, which ends exactly at the record's size.
inline void putGridElement (std::uint8_t* element, unsigned index, bool fader)
{
    element[0] = (std::uint8_t) (index & 15); // channel, group 0
    element[1] = 0;                           // not latched
    // The note is 0x30 plus the index mod 12, so it repeats every 12 elements.
    element[2] = (std::uint8_t) (0x30 + index % 12);
    // Bytes 3 to 8 count down from 0x7f − 3 = 0x7c and bytes 9 to 16 count up from 0x20 + 9 =
    // 0x29; a non-fader keeps 0xFF in all of them.
    if (fader)
        for (std::size_t i = 3; i < 17; ++i)
            element[i] = (std::uint8_t) (i < 9 ? 0x7f - i : 0x20 + i);
    // Elements sit six to a row, 7 apart across and 3 apart down, each 6 wide and 3 high; index 13
    // gives x 7, y 6. Faders get type 20, the others 10.
    putCommon (
        element, index, fader ? 20 : 10, (std::uint8_t) ((index % 6) * 7), (std::uint8_t) ((index / 6) * 3), 6, 3);
    putStyle (element + 72, fader ? 10 : 0, (std::uint8_t) (index * 37), 0x20, (std::uint8_t) (255 - index * 11));
}

// Lays out one 480-byte keyboard record: 44 attribute bytes, the common block at 53 to 71, scale
// bytes at 72 to 77, then 24 styles of 16 bytes from 96.
inline void putKeyboard (std::uint8_t* keyboard, unsigned index)
{
    // Key attributes: channel, note, velocity, lift, pressure, vibrato and five controller records.
    const std::uint8_t attributes[44] = {(std::uint8_t) index,
                                         0x30,
                                         0x40,
                                         0x40,
                                         0x03,
                                         0x00,
                                         0x7f,
                                         0x80,
                                         0x10,
                                         0x00,
                                         0x40,
                                         0x20,
                                         0x01,
                                         0x00,
                                         0x7f,
                                         0x80,
                                         0x10,
                                         0x4a,
                                         0x01,
                                         0x00,
                                         0x7f,
                                         0x80,
                                         0x10,
                                         0x14,
                                         0x01,
                                         0x00,
                                         0x7f,
                                         0x80,
                                         0x10,
                                         0x16,
                                         0x01,
                                         0x00,
                                         0x7f,
                                         0x80,
                                         0x10,
                                         0x18,
                                         0x40,
                                         0x01,
                                         0x00,
                                         0x7f,
                                         0x80,
                                         0x10,
                                         0x1a,
                                         0x40};
    for (std::size_t i = 0; i < sizeof (attributes); ++i)
        keyboard[i] = attributes[i];
    // Keyboards are stacked 6 rows apart, each 42 wide, and the type cycles through 0 to 3.
    putCommon (keyboard, index, (std::uint8_t) (index % 4), 0, (std::uint8_t) (index * 6), 42, 6);
    keyboard[72] = 0xff; // chromatic scale
    keyboard[73] = 0x0f;
    // Byte 74 is not written and keeps the 0xFF fill.
    keyboard[75] = 0x00;
    keyboard[76] = 3;
    keyboard[77] = 6;
    // The 12 chroma styles fill 96 to 287, the 11 scale styles fill 288 to 463, and the off-scale
    // style fills 464 to 479, the record's last byte.
    for (std::size_t note = 0; note < 12; ++note)
        putStyle (keyboard + 96 + note * 16, 1, (std::uint8_t) (note * 20), (std::uint8_t) (index * 50), 0x80);
    for (std::size_t degree = 0; degree < 11; ++degree)
        putStyle (keyboard + 288 + degree * 16, 3, 0x10, (std::uint8_t) (degree * 23), (std::uint8_t) (index * 60));
    putStyle (keyboard + 464, 0, 0x08, 0x08, 0x08);
}

/** A record with the given numbers of keyboards and grid elements in each half (faders every third element). */
inline std::vector<std::uint8_t> makeLayoutShape (unsigned keyboards, unsigned gridElements, std::uint32_t id)
{
    // Every byte that is not written below keeps this 0xFF fill, including header bytes 25 to 31
    // and every record past the requested counts.
    std::vector<std::uint8_t> record (kLayoutSize, 0xff);
    // Header bytes 0 to 7 come from the id times a fixed multiplier: byte i takes byte i mod 4 of
    // the 32-bit product, XORed with i. Bytes 4 to 7 therefore differ from bytes 0 to 3, and each
    // id gives its own header.
    for (std::size_t i = 0; i < 8; ++i)
        record[i] = (std::uint8_t) ((id * 2654435761u) >> ((i % 4) * 8)) ^ (std::uint8_t) i;
    const std::uint8_t version[12] = {'V', 1, 0, 10, 'a', '1', 'b', '2', 'c', '3', 'd', '4'};
    for (std::size_t i = 0; i < 12; ++i)
        record[8 + i] = version[i];
    // The keyboard and grid-element counts are written twice, at 20–21 and at 22–23, truncated to
    // a byte; they are stored as given even when they are above 4 or 48.
    record[20] = (std::uint8_t) keyboards;
    record[21] = (std::uint8_t) gridElements;
    record[22] = (std::uint8_t) keyboards;
    record[23] = (std::uint8_t) gridElements;
    record[24] = 0;

    for (std::size_t half = 0; half < 2; ++half)
    {
        auto* base = record.data() + kHeaderSize + half * kHalfSize;
        // The loops stop at 4 and 48 whatever the counts are, so no write leaves the half.
        // Alt-half keyboards get index k + 1, so they differ from the main half's; grid elements
        // use the same index in both halves.
        for (unsigned k = 0; k < keyboards && k < kKeyboards; ++k)
            putKeyboard (base + k * kKeyboardSize, k + (unsigned) half);
        // Because of e % 3 == 2, elements 2, 5, 8, and so on are faders.
        for (unsigned e = 0; e < gridElements && e < kGridElements; ++e)
            putGridElement (base + kKeyboards * kKeyboardSize + e * kGridElementSize, e, e % 3 == 2);
    }
    return record;
}

inline std::vector<std::uint8_t> emptyLayout()
{
    // The ids 1, 2 and 3 give the three shapes different headers.
    return makeLayoutShape (0, 0, 1);
}
inline std::vector<std::uint8_t> typicalLayout()
{
    // One keyboard and 12 grid elements per half, 4 of them faders (2, 5, 8 and 11).
    return makeLayoutShape (1, 12, 2);
}
inline std::vector<std::uint8_t> busyLayout()
{
    // Every keyboard and grid-element slot in both halves is in use.
    return makeLayoutShape (4, 48, 3);
}

/** n bytes in which no three consecutive bytes occur twice: nothing for a compressor to find. */
inline std::vector<std::uint8_t> bytesWithoutRepeats (std::size_t n, std::uint32_t seed)
{
    // A fixed seed gives the same bytes on every run; each draw keeps the low byte of the 32-bit
    // value.
    std::mt19937 random (seed);
    std::vector<std::uint8_t> bytes;
    std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> seen;
    while (bytes.size() < n)
    {
        const auto next = (std::uint8_t) random();
        const auto size = bytes.size();
        // Neither a run of three equal bytes nor a repeated triple.
        if (size >= 2 && bytes[size - 2] == next && bytes[size - 1] == next)
            continue;
        // A triple is recorded only when its byte is kept, so a rejected draw leaves seen
        // unchanged. The first two bytes are taken unchecked because no triple ends at them, and a
        // run of three equal bytes never reaches the set because the check above rejects it first.
        if (size >= 2 && !seen.insert ({bytes[size - 2], bytes[size - 1], next}).second)
            continue;
        bytes.push_back (next);
    }
    return bytes;
}
} // namespace testsupport::layoutshapes
