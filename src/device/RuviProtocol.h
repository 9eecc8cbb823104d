#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/** Every byte string the program exchanges with the Ruvi Touch outside the File Dump transfer itself, in one
    place. Bodies stay below 0x80. */
namespace RuviProtocol
{
using Address = std::array<std::uint8_t, 8>;

/** First 8 body bytes of every maker-specific message to the device. */
inline constexpr Address kRuviDeviceAddress{0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01, 0x01};
/** The program's address: first 8 body bytes of every maker-specific reply from the device. */
inline constexpr Address kRuviZentV1Prefix{0x00, 0x3b, 0x6e, 0x00, 0x02, 0x00, 0x01, 0x40};

// Sent to the device.
inline constexpr std::array<std::uint8_t, 21> kStatusRequest{0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00,
                                                             0x01, 0x01, 0x7f, 0x03, 0x7f, 0x00, 0x3b,
                                                             0x6e, 0x00, 0x02, 0x00, 0x01, 0x40, 0xf7};
inline constexpr std::array<std::uint8_t, 6> kIdentityRequest{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
inline constexpr std::array<std::uint8_t, 24> kDataVersionRequest{0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01,
                                                                  0x01, 0x7f, 0x03, 0x7e, 0x02, 0x00, 0x3b, 0x6e,
                                                                  0x00, 0x02, 0x00, 0x01, 0x40, 0x10, 0x02, 0xf7};
inline constexpr std::array<std::uint8_t, 13> kSaveToFlash{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x02, 0xf7};
inline constexpr std::array<std::uint8_t, 14> kReloadFromFlash{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x03, 0x00, 0xf7};
inline constexpr std::array<std::uint8_t, 13> kRebootForUpdate{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01, 0x01, 0x7f, 0x02, 0x02, 0xf7};
inline constexpr std::array<std::uint8_t, 14> kReloadFactoryProject{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x7f, 0x00, 0xf7};

/** A File Dump request from the program (0x40) to the device (0x01) for type "BIN " and name "LYT_" followed by
    the slot as two decimal digits; d1 and d2 are the last two body bytes. */
inline constexpr std::array<std::uint8_t, 17> kLayoutPullRequest{
    0xf0, 0x7e, 0x01, 0x07, 0x03, 0x40, 'B', 'I', 'N', ' ', 'L', 'Y', 'T', '_', '0', '0', 0xf7};
inline constexpr std::size_t kLayoutPullRequestSlotAt = 14;

/** kLayoutPullRequest for a slot (0 to 15; a larger value is taken modulo 100 so the digits stay digits). */
constexpr std::array<std::uint8_t, 17> makeLayoutPullRequest (std::uint8_t slot) noexcept
{
    auto request = kLayoutPullRequest;
    request[kLayoutPullRequestSlotAt] = (std::uint8_t) ('0' + (slot % 100) / 10);
    request[kLayoutPullRequestSlotAt + 1] = (std::uint8_t) ('0' + slot % 10);
    return request;
}

/** kSlotSelect: bank select 7F/01 and a program change on MIDI channel 1; the program is slot x 2 + alt. */
inline constexpr std::array<std::uint8_t, 3> kSlotSelectBankMsb{0xb0, 0x00, 0x7f};
inline constexpr std::array<std::uint8_t, 3> kSlotSelectBankLsb{0xb0, 0x20, 0x01};
inline constexpr std::uint8_t kSlotSelectProgramChange = 0xc0;

constexpr std::array<std::uint8_t, 2> makeSlotSelectProgram (std::uint8_t slot, bool alt) noexcept
{
    return {kSlotSelectProgramChange, (std::uint8_t) ((slot * 2 + (alt ? 1 : 0)) & 0x7f)};
}

// Received from the device (reply bodies after the program's address).
inline constexpr std::array<std::uint8_t, 11> kStatusReplyApplication{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x02, 0x00, 0x01, 0x40, 0x02, 0xf7};
inline constexpr std::array<std::uint8_t, 11> kStatusReplyBootloader{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x02, 0x00, 0x01, 0x40, 0x01, 0xf7};
/** The data-version reply up to its four version bytes (prefix, major, minor, patch), which F7 follows. */
inline constexpr std::array<std::uint8_t, 11> kDataVersionReply{
    0xf0, 0x00, 0x3b, 0x6e, 0x00, 0x02, 0x00, 0x01, 0x40, 0x10, 0x02};

// Command bytes after the address.
inline constexpr std::uint8_t kReplyBootloader = 0x01;
inline constexpr std::uint8_t kReplyApplication = 0x02;
inline constexpr std::uint8_t kReplyData = 0x10;
inline constexpr std::uint8_t kReplyDataVersion = 0x02;

// Universal non-real-time System Exclusive: MIDI File Dump sub-IDs, shared by the parser and the file transfer.
inline constexpr std::uint8_t kNonRealTime = 0x7e;
inline constexpr std::uint8_t kFileDump = 0x07;
inline constexpr std::uint8_t kFileDumpHeader = 0x01;
inline constexpr std::uint8_t kFileDumpDataPacket = 0x02;
inline constexpr std::uint8_t kFileDumpRequest = 0x03;
} // namespace RuviProtocol
