/*
 * Pins every byte string in RuviProtocol against expected bytes typed as hex text, so a change to
 * any constant or builder shows up here. For each string starting with F0 it also checks that
 * every byte after the first and before the last is below 0x80, the range MIDI allows inside a
 * SysEx body.
 */
#include "device/RuviProtocol.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace
{
/** "F0 7E ..." to bytes, written out by hand from the device's protocol, not from the constants. */
Bytes hex (const std::string& text)
{
    // Splits on whitespace and reads each token as base 16; a token that is not hex makes
    // std::stoul throw, which fails the test.
    Bytes bytes;
    std::istringstream in (text);
    std::string token;
    while (in >> token)
        bytes.push_back ((std::uint8_t) std::stoul (token, nullptr, 16));
    return bytes;
}

template<std::size_t N>
Bytes bytesOf (const std::array<std::uint8_t, N>& a)
{
    return Bytes (a.begin(), a.end());
}
} // namespace

TEST (RuviProtocol, EveryByteStringIsTheDevicesOwn)
{
    // Pull requests for slots 0, 7 and 12 differ only in the two bytes before F7, pinning how the
    // slot number is written; the program-change rows fit 2 times slot plus 1 for alternate: slot
    // 5 alternate gives 0x0B (11), slot 15 main 0x1E (30).
    const std::vector<std::pair<const char*, std::pair<Bytes, std::string>>> rows{
        {"device address", {bytesOf (RuviProtocol::kRuviDeviceAddress), "00 3B 6E 00 01 00 01 01"}},
        {"program address", {bytesOf (RuviProtocol::kRuviZentV1Prefix), "00 3B 6E 00 02 00 01 40"}},
        {"status request",
         {bytesOf (RuviProtocol::kStatusRequest), "F0 00 3B 6E 00 01 00 01 01 7F 03 7F 00 3B 6E 00 02 00 01 40 F7"}},
        {"identity request", {bytesOf (RuviProtocol::kIdentityRequest), "F0 7E 7F 06 01 F7"}},
        {"data-version request",
         {bytesOf (RuviProtocol::kDataVersionRequest),
          "F0 00 3B 6E 00 01 00 01 01 7F 03 7E 02 00 3B 6E 00 02 00 01 40 10 02 F7"}},
        {"save to flash", {bytesOf (RuviProtocol::kSaveToFlash), "F0 00 3B 6E 00 01 00 01 01 01 01 02 F7"}},
        {"reload from flash", {bytesOf (RuviProtocol::kReloadFromFlash), "F0 00 3B 6E 00 01 00 01 01 01 01 03 00 F7"}},
        {"reboot for update", {bytesOf (RuviProtocol::kRebootForUpdate), "F0 00 3B 6E 00 01 00 01 01 7F 02 02 F7"}},
        {"reload factory project",
         {bytesOf (RuviProtocol::kReloadFactoryProject), "F0 00 3B 6E 00 01 00 01 01 01 01 7F 00 F7"}},
        {"layout pull request, slot 0",
         {bytesOf (RuviProtocol::kLayoutPullRequest), "F0 7E 01 07 03 40 42 49 4E 20 4C 59 54 5F 30 30 F7"}},
        {"layout pull request, slot 12",
         {bytesOf (RuviProtocol::makeLayoutPullRequest (12)), "F0 7E 01 07 03 40 42 49 4E 20 4C 59 54 5F 31 32 F7"}},
        {"layout pull request, slot 7",
         {bytesOf (RuviProtocol::makeLayoutPullRequest (7)), "F0 7E 01 07 03 40 42 49 4E 20 4C 59 54 5F 30 37 F7"}},
        {"bank select MSB", {bytesOf (RuviProtocol::kSlotSelectBankMsb), "B0 00 7F"}},
        {"bank select LSB", {bytesOf (RuviProtocol::kSlotSelectBankLsb), "B0 20 01"}},
        {"program change, slot 5 alt", {bytesOf (RuviProtocol::makeSlotSelectProgram (5, true)), "C0 0B"}},
        {"program change, slot 15 main", {bytesOf (RuviProtocol::makeSlotSelectProgram (15, false)), "C0 1E"}},
        {"status reply, application",
         {bytesOf (RuviProtocol::kStatusReplyApplication), "F0 00 3B 6E 00 02 00 01 40 02 F7"}},
        {"status reply, bootloader",
         {bytesOf (RuviProtocol::kStatusReplyBootloader), "F0 00 3B 6E 00 02 00 01 40 01 F7"}},
        {"data-version reply head", {bytesOf (RuviProtocol::kDataVersionReply), "F0 00 3B 6E 00 02 00 01 40 10 02"}},
    };
    for (const auto& [what, row] : rows)
    {
        SCOPED_TRACE (what);
        // Compares with the parsed text, not with another constant, so the two sides come from
        // separate sources.
        EXPECT_EQ (row.first, hex (row.second));
        // Every body byte the program builds stays below 0x80.
        if (row.first.front() == 0xf0)
        {
            for (std::size_t i = 1; i + 1 < row.first.size(); ++i)
                EXPECT_LT (row.first[i], 0x80) << "at " << i;
        }
    }
}
