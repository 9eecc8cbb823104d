/*
 * Checks the 7-bit packing used for transfer packets. bitize7chksum splits data into groups of up
 * to seven bytes. For each group it writes one byte holding the group's top bits, the first byte's
 * at bit 6 and going down, then each byte's low seven bits. It returns the XOR of every encoded
 * byte with a start value. unbitize7chksum reverses this, and the two length helpers convert
 * between data and encoded sizes.
 */
#include "device/Bitize7.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

Bytes pack (const Bytes& data, std::uint8_t& checksum)
{
    // Prefilled with 0xee, which has its top bit set, so any byte the encoder leaves unwritten
    // shows up as a mismatch.
    Bytes encoded (utils::bitize7Length (data.size()), 0xee);
    checksum = utils::bitize7chksum (data.data(), data.size(), encoded.data(), 0);
    return encoded;
}
} // namespace

TEST (Bitize7, SevenBytesWithTopBitsSetGiveAllTopBitsThenTheLowBits)
{
    std::uint8_t checksum = 0;
    // All seven top bits are set, so the leading byte is 0x7f. The rest are the inputs with bit 7
    // cleared, e.g. 0x81 gives 0x01 and 0xa5 gives 0x25.
    const auto encoded = pack ({0x80, 0x81, 0xff, 0x90, 0xa5, 0xc3, 0xfe}, checksum);
    EXPECT_EQ (encoded, (Bytes{0x7f, 0x00, 0x01, 0x7f, 0x10, 0x25, 0x43, 0x7e}));
    EXPECT_EQ (checksum, 0x7f ^ 0x00 ^ 0x01 ^ 0x7f ^ 0x10 ^ 0x25 ^ 0x43 ^ 0x7e);
}

TEST (Bitize7, ASingle80BecomesTopBitByteAndZero)
{
    std::uint8_t checksum = 0;
    // The lone top bit lands on bit 6, giving 0x40; the checksum is 0x40 ^ 0x00 = 0x40.
    EXPECT_EQ (pack ({0x80}, checksum), (Bytes{0x40, 0x00}));
    EXPECT_EQ (checksum, 0x40);
}

TEST (Bitize7, TopBitsAreFilledFromBitSixDownwards)
{
    std::uint8_t checksum = 0;
    // The third byte of a short group: bit 4 of the first encoded byte, unused low bits stay 0.
    EXPECT_EQ (pack ({0x01, 0x02, 0x83}, checksum), (Bytes{0x10, 0x01, 0x02, 0x03}));
}

TEST (Bitize7, AFullPacketOf112BytesTakes128EncodedBytes)
{
    // 112 bytes are 16 full groups of seven, so 16 × 8 = 128 encoded bytes.
    Bytes data (112);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = (std::uint8_t) (i * 7 + 0x80);
    std::uint8_t checksum = 0;
    const auto encoded = pack (data, checksum);
    ASSERT_EQ (encoded.size(), 128u);
    for (auto byte : encoded)
        EXPECT_LT (byte, 0x80);
}

TEST (Bitize7, EveryLengthUpTo112RoundTripsWithEqualChecksums)
{
    const std::uint32_t seed = 7;
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 random (seed);

    for (std::size_t n = 0; n <= 112; ++n)
    {
        Bytes data (n);
        for (auto& byte : data)
            byte = (std::uint8_t) random();
        // A nonzero start value checks that the start is folded into both checksums rather than
        // ignored.
        for (std::uint8_t start : {0x00, 0x5a})
        {
            Bytes encoded (utils::bitize7Length (n));
            const auto sent = utils::bitize7chksum (data.data(), n, encoded.data(), start);

            std::uint8_t expected = start;
            for (auto byte : encoded)
                expected ^= byte;
            EXPECT_EQ (sent, expected) << n;

            ASSERT_EQ (utils::unbitize7Length (encoded.size()), n);
            Bytes decoded (n + 1, 0xee); // one guard byte
            const auto received = utils::unbitize7chksum (encoded.data(), encoded.size(), decoded.data(), start);
            EXPECT_EQ (received, sent) << n;
            EXPECT_EQ (Bytes (decoded.begin(), decoded.begin() + (long) n), data) << n;
            // The guard keeps its 0xee only if the decoder writes exactly n bytes.
            EXPECT_EQ (decoded.back(), 0xee) << n;
        }
    }
}

TEST (Bitize7, ALoneTrailingEncodedByteDecodesToNothingAndIsNotSummed)
{
    // The leading 0x40 carries bit 6, so the first decoded byte is 0x11 | 0x80 = 0x91. The ninth
    // byte, 0x3c, starts a group with no data byte after it.
    const Bytes encoded{0x40, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x3c};
    EXPECT_EQ (utils::unbitize7Length (encoded.size()), 7u);
    Bytes decoded (8, 0xee);
    const auto checksum = utils::unbitize7chksum (encoded.data(), encoded.size(), decoded.data(), 0);
    EXPECT_EQ (checksum, 0x40 ^ 0x11 ^ 0x22 ^ 0x33 ^ 0x44 ^ 0x55 ^ 0x66 ^ 0x77);
    EXPECT_EQ (decoded, (Bytes{0x91, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0xee}));
}

TEST (Bitize7, EncodedAndDecodedLengths)
{
    struct Case
    {
        std::size_t data, encoded;
    };
    // Each group of up to seven data bytes adds one top-bit byte. Eight bytes are one full group
    // (8) plus one byte with its own top-bit byte (2), giving 10. 113 bytes are 16 full groups
    // (128) plus 2, giving 130.
    for (auto c : {Case{0, 0}, Case{1, 2}, Case{6, 7}, Case{7, 8}, Case{8, 10}, Case{113, 130}})
    {
        EXPECT_EQ (utils::bitize7Length (c.data), c.encoded) << c.data;
        EXPECT_EQ (utils::unbitize7Length (c.encoded), c.data) << c.data;
    }
    // Nine encoded bytes give the same seven as eight, because a trailing byte with no data after
    // it counts for nothing.
    EXPECT_EQ (utils::unbitize7Length (9), 7u);
}
