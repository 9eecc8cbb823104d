#pragma once

#include <cstddef>
#include <cstdint>

/** The compressed stream in which layouts travel to and from the device.

    A stream is the magic CF 00, the decoded length as a base-128 number (least significant group first, bit 7
    set on every byte but the last), a command stream ended by 00, then the data stream: the bytes the commands
    take, in order, followed by the trailing raw bytes that no command produced. Commands: 01-3F a run of b + 2
    copies of one data byte; 40-7F a literal of (b & 3F) + 1 data bytes; 80-FF plus a second byte c a copy of
    (c & 1F) + 3 earlier output bytes that end d = (b & 7F) * 8 + (c >> 5) bytes before the current position. */
namespace uzip
{
constexpr std::uint8_t kMagic0 = 0xcf;
constexpr std::uint8_t kMagic1 = 0x00;

/** Length of the size field for a decoded length of n bytes. */
constexpr std::size_t sizeFieldLength (std::size_t n) noexcept
{
    std::size_t k = 1;
    while (n >= 0x80)
    {
        n >>= 7;
        ++k;
    }
    return k;
}

/** The buffer that compress_inplace_all needs for n input bytes, and the longest stream it can return. */
constexpr std::size_t maxCompressedLength (std::size_t n) noexcept
{
    return n + sizeFieldLength (n) + 3;
}

/** Decodes the stream of sourceLength bytes at source into destination, which holds capacity bytes.

    Returns the decoded length, or 0 when the stream is refused: wrong magic, a size field longer than a 32-bit
    length needs or larger than the capacity, a command stream without terminator or longer than the output it
    could make, a command that needs more room than is left or reaches before the start of the output, and any
    command, data or trailing raw bytes that would run past the end of the source. A stream that announces 0
    bytes also gives 0. Never reads outside the source or writes more than the announced length. */
std::size_t decompress (const std::uint8_t* source,
                        std::size_t sourceLength,
                        std::uint8_t* destination,
                        std::size_t capacity) noexcept;

namespace details
{
/** Compresses n bytes into destination, which must hold maxCompressedLength (n) bytes; returns the length of
    the stream, never more than maxCompressedLength (n). Input that does not shrink comes out in the raw form
    (magic, size, 00, the bytes as they are). Source and destination must not overlap. */
std::size_t compress_inplace_all (const std::uint8_t* source, std::size_t n, std::uint8_t* destination) noexcept;
} // namespace details
} // namespace uzip
