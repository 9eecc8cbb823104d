/*
 * Converts between 8-bit data and 7-bit encoded bytes, XOR-ing every encoded byte into the
 * checksum in both directions, so encoding and then decoding the same data with the same start
 * gives the same checksum.
 */
#include "device/Bitize7.h"

namespace utils
{
std::uint8_t bitize7chksum (const std::uint8_t* source, std::size_t n, std::uint8_t* destination, std::uint8_t start)
{
    auto checksum = start;
    std::size_t out = 0;

    for (std::size_t group = 0; group < n; group += 7)
    {
        // The last group may be short: 9 data bytes make a group of 7 and one of 2, encoded as 8 +
        // 3 = 11 bytes.
        const auto count = (n - group) < 7 ? (n - group) : std::size_t{7};
        std::uint8_t topBits = 0;

        for (std::size_t i = 0; i < count; ++i)
            topBits = (std::uint8_t) (topBits | ((source[group + i] >> 7) << (6 - i)));

        destination[out++] = topBits;
        checksum ^= topBits;

        for (std::size_t i = 0; i < count; ++i)
        {
            const auto low = (std::uint8_t) (source[group + i] & 0x7f);
            destination[out++] = low;
            checksum ^= low;
        }
    }

    return checksum;
}

std::uint8_t unbitize7chksum (const std::uint8_t* encoded, std::size_t m, std::uint8_t* destination, std::uint8_t start)
{
    auto checksum = start;
    std::size_t out = 0;

    for (std::size_t group = 0; group < m; group += 8)
    {
        // 11 encoded bytes decode as a group of 8 giving 7 bytes and a group of 3 giving 2.
        const auto count = (m - group) < 8 ? (m - group) : std::size_t{8};

        // A group of one encoded byte carries no data and is not part of the checksum.
        if (count < 2)
            break;

        const auto topBits = encoded[group];
        checksum ^= topBits;

        for (std::size_t i = 1; i < count; ++i)
        {
            const auto low = encoded[group + i];
            checksum ^= low;
            // Bit 7 comes back from bit 7 - i of the group's first byte, matching the 6 - i used
            // for data byte i - 1 when encoding.
            destination[out++] = (std::uint8_t) ((low & 0x7f) | (((topBits >> (7 - i)) & 1) << 7));
        }
    }

    return checksum;
}
} // namespace utils
