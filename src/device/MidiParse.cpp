/*
 * Takes apart complete System Exclusive messages and routes them to the owner component. method
 * strips F0 and F7, then either sends Universal messages through two constant tables keyed by
 * sub-ID 1, or checks the message against kRuviZentV1Prefix before interpretSpecificSysEx reads
 * the device's own replies. File Dump messages and their handshakes are unpacked field by field
 * into calls on the owner's FileTransferManager. The Identity Reply and the device's version and
 * status replies update the owner's reports. Each universal handler gets a pointer p at the device
 * ID and a length n that stops before F7.
 */
#include "device/MidiParse.h"

#include "device/FileTransferManager.h"
#include "device/RuviProtocol.h"
#include "device/RuviTouchOwner.h"
#include "device/VersionInquiry.h"

#include <algorithm>
#include <cstring>

namespace
{
using RuviProtocol::kFileDumpDataPacket;
using RuviProtocol::kFileDumpHeader;
using RuviProtocol::kFileDumpRequest;
using RuviProtocol::kNonRealTime;

// This is the Universal Real Time ID. Either universal ID leads into one of the two sub-ID tables
// in method.
constexpr std::uint8_t kRealTime = 0x7f;

// Minimum lengths count bytes from the device ID up to, but not including, F7. Each covers the
// highest index its handler reads, for instance p[13] for the Identity Reply and p[11] for the
// header length.
constexpr std::size_t kIdentityReplyMinimum = 14;
constexpr std::size_t kFileDumpMinimum = 7;
constexpr std::size_t kHeaderMinimum = 12;
constexpr std::size_t kDataPacketMinimum = 7;
constexpr std::size_t kRequestMinimum = 8;
constexpr std::size_t kHandshakeMinimum = 3;

std::array<char, 4> fourCharacters (const std::uint8_t* p) noexcept
{
    // Casting each byte to char lets the four bytes be compared with a std::array<char, 4> type
    // such as "BIN ".
    return {(char) p[0], (char) p[1], (char) p[2], (char) p[3]};
}

template<typename Owner>
halvane::FileTransferManager* transferManagerOf (juce::Component* owner)
{
    // Null when the component is not of the owner type. The callers then report PARSE_NO_OWNER.
    auto* reports = Owner::from (owner);
    return reports != nullptr ? reports->getFileTransferMgr() : nullptr;
}

/** The shape shared by the six handshake handlers: device ID p[0], packet number p[2]. */
template<typename Owner, typename Action>
PARSE_STATUS handshake (const std::uint8_t* p, std::size_t n, juce::Component* owner, Action action)
{
    // The three bytes are the device ID, sub-ID 1 (the handshake code itself) and the packet
    // number. The length is checked even for the handlers that ignore the packet number.
    if (n < kHandshakeMinimum)
        return PARSE_TOO_SHORT;
    auto* manager = transferManagerOf<Owner> (owner);
    if (manager == nullptr)
        return PARSE_NO_OWNER;
    action (*manager, p[0], p[2]);
    return PARSE_HANDLED;
}
} // namespace

template<typename Owner>
using SysExOf = typename MidiParse<Owner>::M1::SystemMessage::SysEx;

//==============================================================================================================
template<typename Owner>
PARSE_STATUS
MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::ignored (const std::uint8_t*, std::size_t, juce::Component*)
{
    // Messages routed here are reported as not addressed to this program.
    return PARSE_NOT_FOR_US;
}

template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::GeneralInformation (const std::uint8_t* p,
                                                                                       std::size_t n,
                                                                                       juce::Component* owner)
{
    if (n < kIdentityReplyMinimum)
        return PARSE_TOO_SHORT;
    auto* reports = Owner::from (owner);
    if (reports == nullptr)
        return PARSE_NO_OWNER;
    // p[2] is sub-ID 2. Any value other than 0x02 is reported handled and changes nothing.
    if (p[2] != 0x02) // not an Identity Reply (an Identity Request from elsewhere, for instance)
        return PARSE_HANDLED;

    // Manufacturer, family and model are not checked: the version is always at p[10] to p[13].
    const VersionInquiry identity{p[10], p[11], p[12], p[13]};
    reports->setRuviTouchVersion (identity.toString());
    return PARSE_HANDLED;
}

template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::FileDump (const std::uint8_t* p,
                                                                             std::size_t n,
                                                                             juce::Component* owner)
{
    if (n < kFileDumpMinimum)
        return PARSE_TOO_SHORT;

    // p[1] is the File Dump sub-ID, so p[2] selects header, data packet or request.
    const auto kind = p[2];
    if (kind != kFileDumpHeader && kind != kFileDumpDataPacket && kind != kFileDumpRequest)
        return PARSE_UNKNOWN_SUB_ID;
    // Each kind has its own minimum, and it is checked before the owner is looked up.
    if ((kind == kFileDumpHeader && n < kHeaderMinimum) || (kind == kFileDumpDataPacket && n < kDataPacketMinimum) ||
        (kind == kFileDumpRequest && n < kRequestMinimum))
        return PARSE_TOO_SHORT;

    auto* manager = transferManagerOf<Owner> (owner);
    if (manager == nullptr)
        return PARSE_NO_OWNER;

    switch (kind)
    {
        case kFileDumpHeader:
        {
            // Four seven-bit groups, least significant first: 20 60 00 00 (hex) gives 32 + 96 ×
            // 128 = 12320, the inverse of buildHeader.
            const auto length = (std::uint32_t) p[8] + ((std::uint32_t) p[9] << 7) + ((std::uint32_t) p[10] << 14) +
                                ((std::uint32_t) p[11] << 21);
            // The sender is at p[3], the type at p[4] to p[7] and the length at p[8] to p[11]; the
            // name runs from p[12] to the end.
            manager->ReceivedHeader (p[0], p[3], fourCharacters (p + 4), length, p + 12, n - 12);
            break;
        }
        case kFileDumpDataPacket:
            // The packet number is at p[3] and the byte count at p[4]. Encoded data starts at
            // p[5], and the last byte is the checksum, so the data is n − 6 bytes; with the
            // minimum n of 7 that is one byte.
            manager->ReceivedDataPacket (p[0], p[3], p[4], p + 5, n - 6, p[n - 1]);
            break;
        default:
            // The requester is at p[3] and the type at p[4] to p[7], with the name after them.
            manager->ReceivedRequest (p[0], p[3], fourCharacters (p + 4), p + 8, n - 8);
            break;
    }
    return PARSE_HANDLED;
}

template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::EndOfFile (const std::uint8_t* p,
                                                                              std::size_t n,
                                                                              juce::Component* owner)
{
    // Each handshake handler receives the device ID and packet number. End of file, Wait and
    // Cancel pass on only the ID.
    return handshake<Owner> (
        p, n, owner, [] (halvane::FileTransferManager& m, std::uint8_t id, std::uint8_t) { m.ReceivedEOF (id); });
}

template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::Wait (const std::uint8_t* p,
                                                                         std::size_t n,
                                                                         juce::Component* owner)
{
    return handshake<Owner> (
        p, n, owner, [] (halvane::FileTransferManager& m, std::uint8_t id, std::uint8_t) { m.ReceivedWait (id); });
}

template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::Cancel (const std::uint8_t* p,
                                                                           std::size_t n,
                                                                           juce::Component* owner)
{
    return handshake<Owner> (
        p, n, owner, [] (halvane::FileTransferManager& m, std::uint8_t id, std::uint8_t) { m.ReceivedCancel (id); });
}

template<typename Owner>
PARSE_STATUS
MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::ACK (const std::uint8_t* p, std::size_t n, juce::Component* owner)
{
    return handshake<Owner> (p,
                             n,
                             owner,
                             [] (halvane::FileTransferManager& m, std::uint8_t id, std::uint8_t packet)
                             { m.ReceivedACK (id, packet); });
}

template<typename Owner>
PARSE_STATUS
MidiParse<Owner>::M1::SystemMessage::SysEx::UniNonRT::NAK (const std::uint8_t* p, std::size_t n, juce::Component* owner)
{
    return handshake<Owner> (p,
                             n,
                             owner,
                             [] (halvane::FileTransferManager& m, std::uint8_t id, std::uint8_t packet)
                             { m.ReceivedNAK (id, packet); });
}

template<typename Owner>
PARSE_STATUS
MidiParse<Owner>::M1::SystemMessage::SysEx::UniRT::ignored (const std::uint8_t*, std::size_t, juce::Component*)
{
    return PARSE_NOT_FOR_US;
}

//==============================================================================================================
template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::specificMatchFunction (const std::uint8_t*& body,
                                                                                std::size_t& n,
                                                                                juce::Component*)
{
    const auto& address = RuviProtocol::kRuviZentV1Prefix;
    // The length is checked first, so std::equal never reads past the message.
    if (n < address.size() || !std::equal (address.begin(), address.end(), body))
        return PARSE_NOT_FOR_US;
    return PARSE_MATCHED;
}

template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::interpretSpecificSysEx (const std::uint8_t* body,
                                                                                 std::size_t n,
                                                                                 juce::Component* owner)
{
    // Here the body counts from the byte after F0, and body[8] is the reply code, so nine bytes is
    // the least that can be read.
    if (n < 9)
        return PARSE_TOO_SHORT;
    auto* reports = Owner::from (owner);
    // Without an owner the message is still reported handled, unlike the universal handlers, which
    // report PARSE_NO_OWNER.
    if (reports == nullptr)
        return PARSE_HANDLED;

    switch (body[8])
    {
        case RuviProtocol::kReplyData:
        {
            // A data reply needs body[9], its selector. Selectors other than kReplyDataVersion are
            // accepted and ignored.
            if (n == 9)
                return PARSE_TOO_SHORT;
            if (body[9] != RuviProtocol::kReplyDataVersion)
                return PARSE_HANDLED;
            // The four version fields sit at body[10] to body[13].
            if (n < 14)
                return PARSE_TOO_SHORT;
            // Taken whenever it arrives, whatever the status-known flag.
            auto version = packed::filled<Version> (0xff); // the commit bytes stay 0xFF
            version.setPrefix (body[10]);
            version.setMajor (body[11]);
            version.setMinor (body[12]);
            version.setPatch (body[13]);
            reports->dispatchTouchDataVersion (version);
            return PARSE_HANDLED;
        }
        case RuviProtocol::kReplyApplication:
            // A status reply counts once per connection.
            if (reports->isStatusKnown())
                return PARSE_HANDLED;
            // The first status reply sets the mode. A running application is then asked for its
            // version.
            reports->setStatusKnown (true, "master");
            reports->askVersion();
            reports->setRuviTouchConnected (true);
            return PARSE_HANDLED;
        case RuviProtocol::kReplyBootloader:
            if (reports->isStatusKnown())
                return PARSE_HANDLED;
            // In the bootloader the version is set to the marker "B" instead of being asked for.
            reports->setStatusKnown (true, "boot");
            reports->setRuviTouchVersion ("B");
            reports->setRuviTouchConnected (true);
            return PARSE_HANDLED;
        default:
            // Unknown reply codes are accepted and ignored.
            return PARSE_HANDLED;
    }
}

//==============================================================================================================
template<typename Owner>
PARSE_STATUS MidiParse<Owner>::M1::SystemMessage::SysEx::method (const std::uint8_t*& data,
                                                                 std::size_t& size,
                                                                 juce::Component* owner)
{
    using Self = SysExOf<Owner>;
    using NonRT = typename Self::UniNonRT;
    using RT = typename Self::UniRT;

    // The table is built once as a constant and keyed by p[1]. Sub-IDs 0x06 and 0x07 and the five
    // handshake codes 0x7B to 0x7F are read; the other listed sub-IDs go to ignored.
    static constexpr auto nonRealTimeTable =
        MidiHelpers::makeParser (MidiHelpers::Entry{0x01, &NonRT::ignored},
                                 MidiHelpers::Entry{0x02, &NonRT::ignored},
                                 MidiHelpers::Entry{0x03, &NonRT::ignored},
                                 MidiHelpers::Entry{0x04, &NonRT::ignored},
                                 MidiHelpers::Entry{0x05, &NonRT::ignored},
                                 MidiHelpers::Entry{0x06, &NonRT::GeneralInformation},
                                 MidiHelpers::Entry{0x07, &NonRT::FileDump},
                                 MidiHelpers::Entry{0x08, &NonRT::ignored},
                                 MidiHelpers::Entry{0x09, &NonRT::ignored},
                                 MidiHelpers::Entry{0x7b, &NonRT::EndOfFile},
                                 MidiHelpers::Entry{0x7c, &NonRT::Wait},
                                 MidiHelpers::Entry{0x7d, &NonRT::Cancel},
                                 MidiHelpers::Entry{0x7e, &NonRT::ACK},
                                 MidiHelpers::Entry{0x7f, &NonRT::NAK});
    // MidiTimeCode, ShowControls, NotationInfo, DeviceControl, RTMTCCue, MMCCommands, MMCResponse, MidiTuning.
    static constexpr auto realTimeTable = MidiHelpers::makeParser (MidiHelpers::Entry{0x01, &RT::ignored},
                                                                   MidiHelpers::Entry{0x02, &RT::ignored},
                                                                   MidiHelpers::Entry{0x03, &RT::ignored},
                                                                   MidiHelpers::Entry{0x04, &RT::ignored},
                                                                   MidiHelpers::Entry{0x05, &RT::ignored},
                                                                   MidiHelpers::Entry{0x06, &RT::ignored},
                                                                   MidiHelpers::Entry{0x07, &RT::ignored},
                                                                   MidiHelpers::Entry{0x08, &RT::ignored});

    // data must point at F0, and size must include both F0 and F7.
    if (data == nullptr || size < 2)
        return PARSE_TOO_SHORT;
    ++data;
    // F0 and F7 are dropped from the count: a six-byte handshake leaves size 4, and p then gets n
    // = 3, exactly kHandshakeMinimum.
    size -= 2;
    if (size == 0)
        return PARSE_TOO_SHORT;

    if (data[0] == kNonRealTime || data[0] == kRealTime)
    {
        // p at the device ID, n up to, not including, F7.
        const auto* p = data + 1;
        const auto n = size - 1;
        // At least the device ID and sub-ID 1 must be present before dispatch.
        if (n < 2)
            return PARSE_TOO_SHORT;
        return data[0] == kNonRealTime ? pgm::Switcher::dispatch (nonRealTimeTable, p[1], p, n, owner)
                                       : pgm::Switcher::dispatch (realTimeTable, p[1], p, n, owner);
    }

    const auto* body = data;
    auto n = size;
    // body and n are local copies, so whatever specificMatchFunction does through its references
    // leaves data and size as method set them.
    if (Self::specificMatchFunction (body, n, owner) != PARSE_MATCHED)
        return PARSE_NOT_FOR_US;
    return Self::interpretSpecificSysEx (body, n, owner);
}

// The member templates are defined only in this file, so the instantiation for RuviTouchOwner is
// made here. Without it, uses in other files would have no definitions to link against.
template struct MidiParse<RuviTouchOwner>;
