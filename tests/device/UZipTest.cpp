/*
 * Tests the uzip compressor and decompressor as a pair, pinning exact streams where the encoding
 * is fixed and round-tripping random and layout-shaped inputs elsewhere. The compress and
 * decompress helpers place guard bytes of 0xa5 behind each buffer and fail if either side writes
 * past its limit: maxCompressedLength for the compressor, the given capacity for the decoder. The
 * decoder refuses a stream by returning 0, which the helpers turn into an empty vector. In the
 * streams checked here, CF 00 is followed by a size field, then commands up to a 00 terminator,
 * then the run and literal data bytes in command order, then trailing bytes copied raw.
 */
#include "device/UZip.h"
#include "support/FullLayoutRecord.h"
#include "support/LayoutShapes.h"
#include "support/SimulatedRuviTouch.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;
// Any other value found behind a buffer after a call means something was written past the allowed
// end.
constexpr std::uint8_t kGuard = 0xa5;
constexpr std::size_t kGuardBytes = 64;

/** n random bytes over a small alphabet (or all 256 values) with copied blocks: runs and back-references of every
    length and distance. */
Bytes makeRepetitiveInput (std::mt19937& random, std::size_t n, bool wideAlphabet)
{
    // The alphabet has 1 to 4 symbols, or 1 to 256 when wide; a single symbol gives one long run.
    const auto alphabet = 1u + random() % (wideAlphabet ? 256 : 4);
    Bytes input (n);
    for (auto& byte : input)
        byte = (std::uint8_t) (random() % alphabet);
    // Up to 19 block copies, made only when n > 80, so that n - length (length is at most 62)
    // stays positive.
    for (int copies = (int) (random() % 20); copies > 0 && n > 80; --copies)
    {
        const auto length = 3 + random() % 60;
        const auto from = random() % (n - length);
        const auto to = random() % (n - length);
        std::copy_n (input.begin() + (long) from, length, input.begin() + (long) to);
    }
    return input;
}

/** Compresses into a buffer of exactly the documented size followed by guard bytes that must stay untouched. */
Bytes compress (const Bytes& input)
{
    const auto bound = uzip::maxCompressedLength (input.size());
    // The compressor may use the whole bound as working room; only the bytes past the bound must
    // keep the guard value.
    Bytes buffer (bound + kGuardBytes, kGuard);
    const auto length = uzip::details::compress_inplace_all (input.data(), input.size(), buffer.data());
    EXPECT_LE (length, bound);
    for (std::size_t i = bound; i < buffer.size(); ++i)
        EXPECT_EQ (buffer[i], kGuard) << "written past the buffer at " << i;
    buffer.resize (length);
    return buffer;
}

Bytes decompress (const Bytes& stream, std::size_t capacity)
{
    Bytes output (capacity + kGuardBytes, kGuard);
    // The decoder is given capacity, not output.size(), so the guard bytes lie outside the room it
    // may use; a return of 0 empties the result.
    const auto n = uzip::decompress (stream.data(), stream.size(), output.data(), capacity);
    for (std::size_t i = capacity; i < output.size(); ++i)
        EXPECT_EQ (output[i], kGuard) << "written past the capacity at " << i;
    output.resize (n);
    return output;
}

void expectRoundTrip (const Bytes& input)
{
    const auto stream = compress (input);
    // The capacity is exactly the input size, so a decoder needing any extra room fails here.
    EXPECT_EQ (decompress (stream, input.size()), input);
}
} // namespace

TEST (UZip, ARunOfThreeThenATrailingRawByte)
{
    const auto stream = compress ({0x07, 0x07, 0x07, 0x09});
    // After the size byte 04, command 01 is a run of 3 (the stored value plus 2) and 00 ends the
    // commands. The run's byte 07 follows, then 09 as a trailing raw byte.
    EXPECT_EQ (stream, (Bytes{0xcf, 0x00, 0x04, 0x01, 0x00, 0x07, 0x09}));
    EXPECT_EQ (decompress (stream, 4), (Bytes{0x07, 0x07, 0x07, 0x09}));
}

TEST (UZip, ASingleByteIsStoredRaw)
{
    for (std::uint8_t x : {0x00, 0x42, 0xff})
    {
        const auto stream = compress ({x});
        // One byte is too short for any command, so the stream holds only the header, size 1, the
        // terminator and the byte.
        EXPECT_EQ (stream, (Bytes{0xcf, 0x00, 0x01, 0x00, x}));
        EXPECT_EQ (decompress (stream, 1), Bytes{x});
    }
}

TEST (UZip, BackReferencesTakeTheNearestEqualSource)
{
    // "abcX abc Y abc": both later "abc" copy the nearest earlier one, one byte back (d = 1).
    const Bytes input{'a', 'b', 'c', 'X', 'a', 'b', 'c', 'Y', 'a', 'b', 'c'};
    const auto stream = compress (input);
    // Literal commands and back-references interleave; the literal bytes "abcX" and "Y" follow the
    // terminator in command order.
    EXPECT_EQ (stream, (Bytes{0xcf, 0x00, 0x0b, 0x43, 0x80, 0x20, 0x40, 0x80, 0x20, 0x00, 'a', 'b', 'c', 'X', 'Y'}));
    EXPECT_EQ (decompress (stream, input.size()), input);
}

TEST (UZip, AFullRecordOfFFTakesTheShortestStreamTheFormatAllows)
{
    // 12320 = 189 × 65 + 35.
    const Bytes input (12320, 0xff);
    const auto stream = compress (input);
    // 189 runs of 65 and one of 35, two bytes each, behind CF 00 A0 60 and before the terminator.
    ASSERT_EQ (stream.size(), 385u);
    // The size goes in 7-bit groups, low group first, with the high bit marking that another group
    // follows. Here 0xa0 = 0x80 | 32 and 0x60 = 96, and 96 × 128 + 32 = 12320.
    EXPECT_EQ (stream[2], 0xa0);
    EXPECT_EQ (stream[3], 0x60);
    for (std::size_t i = 0; i < 189; ++i)
        ASSERT_EQ (stream[4 + i], 0x3f) << i;
    // The last run of 35 is stored as its length minus 2.
    EXPECT_EQ (stream[4 + 189], 35 - 2);
    EXPECT_EQ (stream[4 + 190], 0x00);
    for (std::size_t i = 4 + 191; i < stream.size(); ++i)
        ASSERT_EQ (stream[i], 0xff);
    EXPECT_EQ (decompress (stream, 12320), input);
}

TEST (UZip, InputWithoutRepeatsComesOutInTheRawForm)
{
    for (std::size_t n : {2u, 3u, 127u, 128u, 12320u})
    {
        const auto input = testsupport::layoutshapes::bytesWithoutRepeats (n, 11);
        const auto stream = compress (input);
        // The size field takes one byte for n up to 127 and two for 128 and 12320, following the
        // 7-bit groups.
        const auto k = uzip::sizeFieldLength (n);
        // In the raw form, CF 00, the size field and the terminator precede the unchanged input,
        // giving n + k + 3 bytes.
        ASSERT_EQ (stream.size(), n + k + 3) << n;
        EXPECT_EQ (stream[2 + k], 0x00) << n;
        EXPECT_EQ (Bytes (stream.begin() + (long) (3 + k), stream.end()), input) << n;
        EXPECT_EQ (decompress (stream, n), input) << n;
    }
}

// The bound covers the whole stream, header included: a single short repeat inside otherwise incompressible
// input used to push the stream past n + k + 3 (literal commands for the bytes before the repeat).
TEST (UZip, ASingleShortRepeatNeverPushesTheStreamPastItsBound)
{
    for (std::size_t at : {0u, 1u, 63u, 64u, 65u, 200u, 320u, 640u, 6000u, 12317u})
    {
        auto input = testsupport::layoutshapes::bytesWithoutRepeats (12320, 5);
        // Three equal bytes at at, at + 1 and at + 2 make the shortest repeat a run can express;
        // at up to 12317 keeps them inside the 12320 bytes.
        input[at + 1] = input[at];
        input[at + 2] = input[at];
        const auto stream = compress (input);
        // 12325 is n + k + 3 for n = 12320 with its two-byte size field.
        EXPECT_LE (stream.size(), 12325u) << at;
        EXPECT_EQ (decompress (stream, 12320), input) << at;
    }
}

TEST (UZip, RandomInputsRoundTripWithinTheBound)
{
    // A fixed seed, shown in the trace, makes any failing round reproducible.
    const std::uint32_t seed = 20261213;
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 random (seed);

    for (int round = 0; round < 300; ++round)
    {
        // The first 200 rounds use 1 to 300 bytes, the rest up to 20000, which is larger than a
        // layout record.
        const auto n = (std::size_t) (random() % (round < 200 ? 300 : 20000)) + 1;
        auto input = makeRepetitiveInput (random, n, round % 3 == 0);
        SCOPED_TRACE ("round " + std::to_string (round) + ", n " + std::to_string (n));
        expectRoundTrip (input);
    }
}

TEST (UZip, LayoutShapedRecordsRoundTripAndShrink)
{
    using namespace testsupport::layoutshapes;
    struct Case
    {
        const char* name;
        Bytes record;
        std::size_t atMost;
    };
    for (const auto& c :
         {Case{"empty", emptyLayout(), 450}, Case{"typical", typicalLayout(), 2500}, Case{"busy", busyLayout(), 6000}})
    {
        const auto stream = compress (c.record);
        EXPECT_LE (stream.size(), c.atMost) << c.name;
        EXPECT_EQ (decompress (stream, 12320), c.record) << c.name;
    }
}

TEST (UZip, AFullLayoutRecordRoundTripsWithinItsBound)
{
    const auto layout = testsupport::makeFullLayoutRecord();
    // The struct is compressed as its object bytes lie in memory, including any padding.
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (&layout);
    const Bytes record (bytes, bytes + sizeof (layout));
    ASSERT_EQ (record.size(), 12320u);
    const auto stream = compress (record);
    // Under half means below 6160 bytes.
    EXPECT_LT (stream.size(), record.size() / 2);
    EXPECT_EQ (decompress (stream, 12320), record);
}

TEST (UZip, TheDecoderRefusesMalformedStreams)
{
    struct Case
    {
        const char* what;
        Bytes stream;
        std::size_t capacity;
    };
    // Every case must decode to 0. The (size_t) -1 capacity shows that the six-group size field is
    // refused for its form, not for lack of room.
    const Case cases[] = {
        {"wrong magic", {0xcf, 0x01, 0x01, 0x00, 0x55}, 16},
        {"no magic", {0x00, 0xcf, 0x01, 0x00, 0x55}, 16},
        {"announces 0 bytes", {0xcf, 0x00, 0x00, 0x00}, 16},
        {"12,321 bytes for 12,320 of room", {0xcf, 0x00, 0xa1, 0x60, 0x00}, 12320},
        {"size field of six groups", {0xcf, 0x00, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00, 0x00}, (std::size_t) -1},
        {"size field cut off", {0xcf, 0x00, 0x81}, 1000},
        {"back-reference at the very start", {0xcf, 0x00, 0x03, 0x80, 0x00, 0x00}, 3},
        {"back-reference before the start", {0xcf, 0x00, 0x08, 0x01, 0x80, 0x20, 0x00, 0x55}, 8},
        {"run 3F with only 64 bytes of room", {0xcf, 0x00, 0x40, 0x3f, 0x00, 0x55}, 64},
        {"literal longer than the room", {0xcf, 0x00, 0x02, 0x42, 0x00, 1, 2, 3}, 2},
        {"no terminator", {0xcf, 0x00, 0x04, 0x01, 0x01}, 4},
        {"two-byte command cut off", {0xcf, 0x00, 0x04, 0x41, 0x80}, 4},
        {"command stream longer than the output", {0xcf, 0x00, 0x02, 0x40, 0x40, 0x40, 0x40, 0x00, 1, 2}, 2},
        {"run without its data byte", {0xcf, 0x00, 0x03, 0x01, 0x00}, 3},
        {"literal data cut off", {0xcf, 0x00, 0x04, 0x43, 0x00, 1, 2, 3}, 4},
        {"trailing raw bytes cut off", {0xcf, 0x00, 0x05, 0x01, 0x00, 7, 8}, 5},
        {"raw form cut off", {0xcf, 0x00, 0x03, 0x00, 1, 2}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ (decompress (c.stream, c.capacity).size(), 0u) << c.what;
}

TEST (UZip, EveryTruncationOfAValidStreamIsRefused)
{
    using namespace testsupport::layoutshapes;
    const auto record = typicalLayout();
    const auto stream = compress (record);
    // Every proper prefix, the empty one included, must be refused.
    for (std::size_t length = 0; length < stream.size(); ++length)
    {
        // Full-size room leaves the missing bytes as the only cause of refusal.
        Bytes output (12320);
        ASSERT_EQ (uzip::decompress (stream.data(), length, output.data(), output.size()), 0u) << length;
    }
}

TEST (UZip, CommandsAfterTheLastOutputByteAreIgnored)
{
    // A run of 3 produces all 3 bytes; the back-reference after it would reach before the start.
    const Bytes stream{0xcf, 0x00, 0x03, 0x01, 0x80, 0x60, 0x00, 0x2a};
    // Decoding stops once the announced 3 bytes exist, so the back-reference after the run is
    // never applied.
    EXPECT_EQ (decompress (stream, 3), (Bytes{0x2a, 0x2a, 0x2a}));
}

TEST (UZip, AllCommandKindsDecode)
{
    // Literal "ab", run of 4 'x', back-reference of 3 with d = 3 ("abx" six bytes back), trailing raw "z".
    const Bytes stream{0xcf, 0x00, 0x0a, 0x41, 0x02, 0x80, 0x60, 0x00, 'a', 'b', 'x', 'z'};
    const Bytes expected{'a', 'b', 'x', 'x', 'x', 'x', 'a', 'b', 'x', 'z'};
    EXPECT_EQ (decompress (stream, 10), expected);
    // A larger capacity changes nothing, a smaller one refuses.
    EXPECT_EQ (decompress (stream, 100), expected);
    // A capacity below the announced 10 bytes refuses the whole stream instead of truncating it.
    EXPECT_EQ (decompress (stream, 9).size(), 0u);
}

TEST (UZip, TheMatcherTakesTheLongestThenARunThenTheNearestSource)
{
    struct Case
    {
        const char* what;
        Bytes input, stream;
    };
    const Case cases[] = {
        // At position 4 a run of three 'a' and a copy of "aaa" one byte back are equally long: the run wins.
        {"run before back-reference",
         {'a', 'a', 'a', 'X', 'a', 'a', 'a', 'Y'},
         {0xcf, 0x00, 0x08, 0x01, 0x40, 0x01, 0x00, 'a', 'X', 'a', 'Y'}},
        // At position 10 "abcde" from the start (d = 5) beats "abc" right behind (d = 1).
        {"longer before nearer",
         {'a', 'b', 'c', 'd', 'e', 'X', 'a', 'b', 'c', 'Y', 'a', 'b', 'c', 'd', 'e'},
         {0xcf, 0x00, 0x0f, 0x45, 0x80, 0x60, 0x40, 0x80, 0xa2, 0x00, 'a', 'b', 'c', 'd', 'e', 'X', 'Y'}},
    };
    for (const auto& c : cases)
    {
        // The exact stream is pinned, then decoded back to the input.
        EXPECT_EQ (compress (c.input), c.stream) << c.what;
        EXPECT_EQ (decompress (c.stream, c.input.size()), c.input) << c.what;
    }
}

TEST (UZip, BackReferencesReachBack1022BytesAndNoFurther)
{
    // "ABC", d zero bytes (runs of 65), "ABC" again, then "Z".
    for (const std::size_t d : {1022u, 1023u})
    {
        Bytes input{'A', 'B', 'C'};
        input.resize (3 + d, 0x00);
        input.insert (input.end(), {'A', 'B', 'C', 'Z'});
        const auto stream = compress (input);
        EXPECT_EQ (decompress (stream, input.size()), input) << d;

        // The size field is built by the same 7-bit grouping as in the header; input.size() is
        // 1029 or 1030, so two groups suffice.
        Bytes expected{0xcf, 0x00, (std::uint8_t) (0x80 | (input.size() & 0x7f)), (std::uint8_t) (input.size() >> 7)};
        // A literal of the three bytes ABC.
        expected.push_back (0x42);
        // 15 runs of 65 cover 975 of the d zeros, and one more run takes the remaining 47 or 48,
        // stored minus 2.
        expected.insert (expected.end(), 15, 0x3f);
        expected.push_back ((std::uint8_t) (d - 15 * 65 - 2));
        if (d == 1022)
            expected.insert (expected.end(), {0xff, 0xc0}); // d = 127 * 8 + 6, length 3
        expected.push_back (0x00);
        expected.insert (expected.end(), {'A', 'B', 'C'});
        // One zero data byte for each of the 16 runs.
        expected.insert (expected.end(), 16, 0x00);
        if (d == 1022)
            expected.push_back ('Z');
        else
            expected.insert (expected.end(), {'A', 'B', 'C', 'Z'});
        EXPECT_EQ (stream, expected) << d;
    }
}

// The simulated device's compressor searches every source exhaustively with the same preferences: the
// program's matcher must find the same encodings, and each side must decode what the other encodes.
TEST (UZip, TheMatcherAgreesWithAnExhaustiveSearchAndTheDeviceDecodesIt)
{
    const std::uint32_t seed = 4104;
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 random (seed);

    std::vector<Bytes> inputs{testsupport::layoutshapes::emptyLayout(),
                              testsupport::layoutshapes::typicalLayout(),
                              testsupport::layoutshapes::busyLayout()};
    // The first 150 rounds use up to 400 bytes, the rest up to 12320.
    for (int round = 0; round < 200; ++round)
    {
        const auto n = (std::size_t) (random() % (round < 150 ? 400 : 12320)) + 1;
        auto input = makeRepetitiveInput (random, n, round % 3 == 0);
        inputs.push_back (std::move (input));
    }

    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const auto& input = inputs[i];
        const auto stream = compress (input);
        const auto reference = testsupport::SimulatedRuviTouch::compress (input);
        // Both compressors must give byte-for-byte the same stream.
        EXPECT_EQ (stream, reference) << "input " << i << ", n " << input.size();
        // Each side must decode what the other encoded.
        EXPECT_EQ (testsupport::SimulatedRuviTouch::decompress (stream), std::optional<Bytes> (input)) << i;
        EXPECT_EQ (decompress (reference, input.size()), input) << i;
    }
}
