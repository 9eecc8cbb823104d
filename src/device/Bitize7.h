#pragma once

#include <cstddef>
#include <cstdint>

/** Seven-in-eight packing of File Dump data with its XOR checksum.

    Every group of up to 7 data bytes becomes one byte holding their top bits (the first byte's in bit 6, the
    second's in bit 5, ...) followed by the bytes with bit 7 cleared. The checksum is the XOR of the encoded bytes
    and a start value; it covers only the encoded data, as the device computes it. */
namespace utils
{
/** Number of encoded bytes for n data bytes. */
constexpr std::size_t bitize7Length (std::size_t n) noexcept
{
    return (n / 7) * 8 + ((n % 7) != 0 ? (n % 7) + 1 : 0);
}

/** Number of data bytes that m encoded bytes decode to (a lone trailing encoded byte decodes to nothing). */
constexpr std::size_t unbitize7Length (std::size_t m) noexcept
{
    return (m / 8) * 7 + ((m % 8) != 0 ? (m % 8) - 1 : 0);
}

/** Packs n bytes into bitize7Length (n) bytes at destination; returns the checksum. */
std::uint8_t bitize7chksum (const std::uint8_t* source, std::size_t n, std::uint8_t* destination, std::uint8_t start);

/** Unpacks m encoded bytes into unbitize7Length (m) bytes at destination; returns the checksum of the encoded
    bytes that carry data (a lone trailing byte is left out). */
std::uint8_t
unbitize7chksum (const std::uint8_t* encoded, std::size_t m, std::uint8_t* destination, std::uint8_t start);
} // namespace utils
