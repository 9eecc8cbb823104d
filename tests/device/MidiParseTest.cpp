/*
 * Tests the SysEx entry of RuviMidiParse by feeding framed messages through it and checking three
 * things: the PARSE_STATUS it returns, the reports a RecordingOwner logs, and what a
 * halvane::FileTransferManager sends in answer. ParserRig wires the manager's callbacks into
 * vectors and a hand-set clock, and stops its timer so ticks come only from the test. It then
 * hands the manager to the owner. A table of rows drives the first test, each row in a fresh rig
 * with a send already started. The other tests follow a data version's stored bytes, the
 * once-per-connection status rule, and checksum handling of received data packets.
 */
#include "device/MidiParse.h"
#include "device/FileTransferManager.h"
#include "device/RuviProtocol.h"
#include "support/RecordingOwner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using Bytes = std::vector<std::uint8_t>;
using testsupport::RecordingOwner;

namespace
{
/** "F0 7E 01 ..." to bytes; 'x' writes a letter as its code ("'V" is 0x56). */
Bytes hex (const std::string& text)
{
    Bytes bytes;
    std::istringstream in (text);
    std::string token;
    while (in >> token)
        bytes.push_back (token[0] == '\'' ? (std::uint8_t) token[1] : (std::uint8_t) std::stoul (token, nullptr, 16));
    return bytes;
}

// Prints each byte as two upper-case hex digits, high nibble first (0x7E gives "7E"), with single
// spaces between bytes and none at either end, the same form as the expected strings.
std::string hexOf (const Bytes& bytes)
{
    std::string out;
    for (auto b : bytes)
    {
        static const char* digits = "0123456789ABCDEF";
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

template<std::size_t N>
Bytes bytesOf (const std::array<std::uint8_t, N>& a)
{
    // Copies a fixed-size protocol array into a vector so it can be extended, compared and parsed
    // like the hex rows.
    return Bytes (a.begin(), a.end());
}

/** An owner with its own transfer manager on a stopped clock, with a small send under way (its header already
    out), so every handshake and File Dump message shows in what the manager sends next. */
struct ParserRig
{
    // The manager's callbacks record into this rig: received files go to files, each outgoing
    // message is copied into sent, and the clock reads now. The size check accepts every size.
    // Handshakes with 40 as their third byte reach the send, while the row with 41 there gets no
    // answer.
    ParserRig()
        : manager (
              0x40,
              [this] (halvane::TransferInfo info, std::vector<std::uint8_t>&& received)
              { files.emplace_back (info, std::move (received)); },
              [] (std::size_t) { return true; },
              [this] (const std::uint8_t* bytes, std::size_t length) { sent.emplace_back (bytes, bytes + length); },
              [this] { return now; })
    {
        // With the timer stopped, time-outs and deferred work run only when a test calls
        // timerCallback itself.
        manager.stopTimer();
        // Handshakes and File Dump messages reach the manager through the owner, so rows without a
        // recording owner expect PARSE_NO_OWNER for them.
        owner.setTransferManager (&manager);
    }

    void startSend()
    {
        static const Bytes name{'L', 'Y', 'T', 'C', '0', '3'};
        // ASSERT_TRUE returns from this void function on failure, so the row's later checks would
        // run without a send under way.
        ASSERT_TRUE (manager.SendFile (
            0x01, name.data(), name.size(), file.data(), file.size(), [this] (bool ok) { done.push_back (ok); }));
        // Dropping the header that went out on start leaves sent holding only answers to the
        // parsed message.
        sent.clear();
    }

    PARSE_STATUS parse (const Bytes& message, juce::Component* to)
    {
        // An empty message passes a null pointer rather than whatever data() gives for an empty
        // vector.
        const auto* data = message.empty() ? nullptr : message.data();
        auto size = message.size();
        const auto status = RuviMidiParse::M1::SystemMessage::SysEx::method (data, size, to);
        // Shorter messages have no frame to drop, so the moved pointer and size are only checked
        // from two bytes up.
        if (message.size() >= 2)
        {
            // The entry moves past F0 and drops the frame bytes.
            EXPECT_EQ (data, message.data() + 1);
            EXPECT_EQ (size, message.size() - 2);
        }
        return status;
    }

    // The manager reads this through its clock callback; only the tests advance it.
    std::uint32_t now = 1000;
    // Ten bytes of 0x55, the payload of the send that startSend begins.
    Bytes file = Bytes (10, 0x55);
    std::vector<Bytes> sent;
    std::vector<bool> done;
    std::vector<std::pair<halvane::TransferInfo, Bytes>> files;
    RecordingOwner owner;
    // Declared after now, file, sent, done and files, so everything its callbacks write exists
    // before it is built.
    halvane::FileTransferManager manager;
};

// Which target a row parses to: the rig's recording owner, a null pointer, or a plain
// juce::Component that is not a RecordingOwner.
enum class OwnerKind
{
    recorder,
    none,
    plainComponent
};

struct Row
{
    const char* what;
    Bytes message;
    PARSE_STATUS status;
    std::vector<std::string> log;  // the owner's reports, in order
    std::string managerSends = ""; // the first message the manager sends after the parse and one tick
    OwnerKind ownerKind = OwnerKind::recorder;
    // When true, the owner is told the status is already known before the parse, so status replies
    // in that row should log nothing.
    bool statusKnownBefore = false;
    int doneAfter = -1; // -1: the send is still running; 0/1: it ended with that result
};

// The send's header as the manager writes it on start; the resend row expects it to go out again.
const std::string kHeaderOut = "F0 7E 01 07 01 40 42 49 4E 20 0A 00 00 00 4C 59 54 43 30 33 F7";
// The start of packet 0 of the send; rows compare only this prefix, not the packed data or
// checksum.
const std::string kPacket0Out = "F0 7E 01 07 02 00";
} // namespace

TEST (MidiParse, EveryMessageGivesItsStatusAndReports)
{
    const Bytes status = bytesOf (RuviProtocol::kStatusReplyApplication);
    const Bytes boot = bytesOf (RuviProtocol::kStatusReplyBootloader);
    // Builds a reply to the program's address with the data command 10 and sub-command 02, then
    // the given tail and F7.
    auto dataVersion = [] (const std::string& tail)
    { return hex ("F0 00 3B 6E 00 02 00 01 40 10 02 " + tail + " F7"); };
    // Identity replies share this head; rows append a letter and three numbers, which the owner
    // logs as letter.a.b.c.
    const std::string identityHead = "F0 7E 01 06 02 00 3B 6E 01 00 02 00 ";

    // Each row gives a message, its expected status and owner log, and optionally what the manager
    // sends next, the target kind, the status flag and how the send ends. Neighbouring rows mostly
    // differ by one byte or one setting, such as a truncated or oversized tail, to show where the
    // parser draws its length limits.
    const std::vector<Row> rows{
        // Framing.
        {"nothing", {}, PARSE_TOO_SHORT, {}},
        {"one byte", hex ("F0"), PARSE_TOO_SHORT, {}},
        {"empty body", hex ("F0 F7"), PARSE_TOO_SHORT, {}},
        {"universal, device ID only", hex ("F0 7E 7F F7"), PARSE_TOO_SHORT, {}},
        {"real time, device ID only", hex ("F0 7F 7F F7"), PARSE_TOO_SHORT, {}},

        // The device's replies to the program's address.
        {"status: application", status, PARSE_HANDLED, {"status 1 master", "ask", "connected 1"}},
        {"status: bootloader", boot, PARSE_HANDLED, {"status 1 boot", "version B", "connected 1"}},
        {"status known: application ignored", status, PARSE_HANDLED, {}, "", OwnerKind::recorder, true},
        {"status known: bootloader ignored", boot, PARSE_HANDLED, {}, "", OwnerKind::recorder, true},
        {"status with bytes after the command",
         hex ("F0 00 3B 6E 00 02 00 01 40 02 11 22 F7"),
         PARSE_HANDLED,
         {"status 1 master", "ask", "connected 1"}},
        {"data version", dataVersion ("'V 01 00 00"), PARSE_HANDLED, {"data V.1.0.0"}},
        {"data version while the status is known",
         dataVersion ("'V 02 07 09"),
         PARSE_HANDLED,
         {"data V.2.7.9"},
         "",
         OwnerKind::recorder,
         true},
        {"data version, oversized", dataVersion ("'X 03 04 05 7F 7F"), PARSE_HANDLED, {"data X.3.4.5"}},
        {"data version, three version bytes", dataVersion ("'V 01 00"), PARSE_TOO_SHORT, {}},
        {"data command without its sub-command", hex ("F0 00 3B 6E 00 02 00 01 40 10 F7"), PARSE_TOO_SHORT, {}},
        {"data command, other sub-command", hex ("F0 00 3B 6E 00 02 00 01 40 10 03 'V 1 2 3 F7"), PARSE_HANDLED, {}},
        {"unknown command", hex ("F0 00 3B 6E 00 02 00 01 40 05 F7"), PARSE_HANDLED, {}},
        {"address only", hex ("F0 00 3B 6E 00 02 00 01 40 F7"), PARSE_TOO_SHORT, {}},
        {"shorter than the address", hex ("F0 00 3B 6E 00 02 F7"), PARSE_NOT_FOR_US, {}},
        {"the device's own address (an echo)", bytesOf (RuviProtocol::kSaveToFlash), PARSE_NOT_FOR_US, {}},
        {"the status request echoed", bytesOf (RuviProtocol::kStatusRequest), PARSE_NOT_FOR_US, {}},
        {"another maker", hex ("F0 41 10 42 12 40 00 7F 00 41 F7"), PARSE_NOT_FOR_US, {}},
        {"status without owner", status, PARSE_HANDLED, {}, "", OwnerKind::none},
        {"status to a component that takes no reports", status, PARSE_HANDLED, {}, "", OwnerKind::plainComponent},
        {"address only without owner", hex ("F0 00 3B 6E 00 02 00 01 40 F7"), PARSE_TOO_SHORT, {}, "", OwnerKind::none},

        // Identity.
        {"identity reply", hex (identityHead + "'V 01 02 03 F7"), PARSE_HANDLED, {"version V.1.2.3"}},
        {"identity reply, numbers above 9",
         hex (identityHead + "'V 0A 7F 00 F7"),
         PARSE_HANDLED,
         {"version V.10.127.0"}},
        {"identity reply, oversized", hex (identityHead + "'V 01 02 03 44 55 F7"), PARSE_HANDLED, {"version V.1.2.3"}},
        {"identity reply, truncated", hex (identityHead + "'V 01 02 F7"), PARSE_TOO_SHORT, {}},
        {"identity reply, one-byte maker, read at p[10]",
         hex ("F0 7E 01 06 02 41 01 00 02 00 09 08 'W 04 05 06 F7"),
         PARSE_HANDLED,
         {"version W.4.5.6"}},
        {"identity request from elsewhere", bytesOf (RuviProtocol::kIdentityRequest), PARSE_TOO_SHORT, {}},
        {"identity request padded to a reply's length",
         hex ("F0 7E 01 06 01 00 00 00 00 00 00 00 00 00 00 00 F7"),
         PARSE_HANDLED,
         {}},
        {"identity reply without owner",
         hex (identityHead + "'V 01 02 03 F7"),
         PARSE_NO_OWNER,
         {},
         "",
         OwnerKind::none},
        {"identity reply to a plain component",
         hex (identityHead + "'V 01 02 03 F7"),
         PARSE_NO_OWNER,
         {},
         "",
         OwnerKind::plainComponent},

        // Ignored universal messages.
        {"sample dump header", hex ("F0 7E 01 01 00 00 10 00 00 00 00 00 00 00 00 00 00 00 F7"), PARSE_NOT_FOR_US, {}},
        {"MIDI tuning standard", hex ("F0 7E 7F 08 00 00 F7"), PARSE_NOT_FOR_US, {}},
        {"general MIDI on", hex ("F0 7E 7F 09 01 F7"), PARSE_NOT_FOR_US, {}},
        {"unknown non-real-time sub-ID", hex ("F0 7E 7F 0A 01 F7"), PARSE_UNKNOWN_SUB_ID, {}},
        {"MIDI machine control", hex ("F0 7F 7F 06 02 F7"), PARSE_NOT_FOR_US, {}},
        {"MIDI time code full frame", hex ("F0 7F 7F 01 01 00 00 00 00 F7"), PARSE_NOT_FOR_US, {}},
        {"real-time tuning", hex ("F0 7F 7F 08 02 F7"), PARSE_NOT_FOR_US, {}},
        {"unknown real-time sub-ID", hex ("F0 7F 7F 09 01 F7"), PARSE_UNKNOWN_SUB_ID, {}},

        // File Dump: the transfer manager answers.
        {"file dump header",
         hex ("F0 7E 40 07 01 01 'B 'I 'N 20 20 60 00 00 'L 'Y 'T '_ '0 '5 F7"),
         PARSE_HANDLED,
         {},
         "F0 7E 01 7E 00 F7"},
        {"file dump header, wrong length for its kind",
         hex ("F0 7E 40 07 01 01 'B 'I 'N 20 20 60 01 00 'L 'Y 'T '_ '0 '5 F7"),
         PARSE_HANDLED,
         {},
         "F0 7E 01 7D 00 F7"},
        {"file dump header, no name",
         hex ("F0 7E 40 07 01 01 'B 'I 'N 20 20 60 00 00 F7"),
         PARSE_HANDLED,
         {},
         "F0 7E 01 7D 00 F7"},
        {"file dump header, truncated", hex ("F0 7E 40 07 01 01 'B 'I 'N 20 20 60 00 F7"), PARSE_TOO_SHORT, {}},
        {"file dump request",
         hex ("F0 7E 40 07 03 01 'B 'I 'N 20 'L 'Y 'T '_ '0 '5 F7"),
         PARSE_HANDLED,
         {},
         "F0 7E 01 7D 00 F7"},
        {"file dump request, truncated", hex ("F0 7E 40 07 03 01 'B 'I 'N F7"), PARSE_TOO_SHORT, {}},
        {"file dump data packet without a receive", hex ("F0 7E 40 07 02 00 00 00 00 F7"), PARSE_HANDLED, {}},
        {"file dump, unknown sub-ID #2", hex ("F0 7E 40 07 04 01 02 03 04 F7"), PARSE_UNKNOWN_SUB_ID, {}},
        {"file dump, shorter than 7", hex ("F0 7E 40 07 04 01 02 03 F7"), PARSE_TOO_SHORT, {}},
        {"file dump without owner",
         hex ("F0 7E 40 07 01 01 'B 'I 'N 20 20 60 00 00 'L 'Y 'T '_ '0 '5 F7"),
         PARSE_NO_OWNER,
         {},
         "",
         OwnerKind::none},

        // Handshakes for the send under way.
        {"acknowledge", hex ("F0 7E 40 7E 00 F7"), PARSE_HANDLED, {}, kPacket0Out},
        {"acknowledge, oversized", hex ("F0 7E 40 7E 00 11 22 F7"), PARSE_HANDLED, {}, kPacket0Out},
        {"acknowledge for another device", hex ("F0 7E 41 7E 00 F7"), PARSE_HANDLED, {}},
        {"acknowledge, truncated", hex ("F0 7E 40 7E F7"), PARSE_TOO_SHORT, {}},
        {"resend", hex ("F0 7E 40 7F 00 F7"), PARSE_HANDLED, {}, kHeaderOut},
        {"wait", hex ("F0 7E 40 7C 00 F7"), PARSE_HANDLED, {}},
        {"cancel", hex ("F0 7E 40 7D 00 F7"), PARSE_HANDLED, {}, "", OwnerKind::recorder, false, 0},
        {"end of file", hex ("F0 7E 40 7B 00 F7"), PARSE_HANDLED, {}},
        {"cancel without owner", hex ("F0 7E 40 7D 00 F7"), PARSE_NO_OWNER, {}, "", OwnerKind::none},
        {"acknowledge to a plain component",
         hex ("F0 7E 40 7E 00 F7"),
         PARSE_NO_OWNER,
         {},
         "",
         OwnerKind::plainComponent},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.what);
        // A fresh rig per row keeps one row's send, clock and log from reaching the next.
        ParserRig rig;
        rig.startSend();
        rig.owner.setStatusKnown (row.statusKnownBefore, "master");
        // Cleared after setting the flag so only reports caused by the parse are compared.
        rig.owner.log.clear();
        juce::Component plain;
        auto* to = row.ownerKind == OwnerKind::recorder ? static_cast<juce::Component*> (&rig.owner)
                   : row.ownerKind == OwnerKind::none   ? nullptr
                                                        : &plain;

        EXPECT_EQ (rig.parse (row.message, to), row.status);
        rig.now += 1; // within every time-out
        // The tick runs the manager's timer work once, before sent and done are read.
        rig.manager.timerCallback();

        EXPECT_EQ (rig.owner.log, row.log);
        if (row.managerSends.empty())
            EXPECT_TRUE (rig.sent.empty()) << hexOf (rig.sent.front());
        else
            EXPECT_EQ (rig.sent.empty() ? std::string() : hexOf (rig.sent.front()).substr (0, row.managerSends.size()),
                       row.managerSends);
        // done stays empty until the completion callback runs; the cancel row expects exactly one
        // false.
        if (row.doneAfter < 0)
            EXPECT_TRUE (rig.done.empty());
        else
            EXPECT_EQ (rig.done, std::vector<bool>{row.doneAfter == 1});
    }
}

TEST (MidiParse, DataVersionCarriesItsFourBytesAndAnEmptyCommit)
{
    ParserRig rig;
    // The protocol's reply prefix, then the letter and three numbers the owner should store, then
    // the closing F7.
    auto message = bytesOf (RuviProtocol::kDataVersionReply);
    for (std::uint8_t b : {(std::uint8_t) 'V', (std::uint8_t) 1, (std::uint8_t) 2, (std::uint8_t) 3})
        message.push_back (b);
    message.push_back (0xf7);
    EXPECT_EQ (rig.parse (message, &rig.owner), PARSE_HANDLED);
    ASSERT_EQ (rig.owner.dataVersions.size(), 1u);
    const auto bytes = packed::toBytes (rig.owner.dataVersions[0]);
    // The four received bytes come first and the eight that follow are all 0xff.
    EXPECT_EQ (Bytes (bytes.begin(), bytes.end()),
               (Bytes{'V', 1, 2, 3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));
}

TEST (MidiParse, AStatusCountsOncePerConnection)
{
    ParserRig rig;
    // Only the first reply is reported. Once the status is known, the bootloader reply and the
    // second application reply still return PARSE_HANDLED but log nothing.
    EXPECT_EQ (rig.parse (bytesOf (RuviProtocol::kStatusReplyApplication), &rig.owner), PARSE_HANDLED);
    EXPECT_EQ (rig.parse (bytesOf (RuviProtocol::kStatusReplyBootloader), &rig.owner), PARSE_HANDLED);
    EXPECT_EQ (rig.parse (bytesOf (RuviProtocol::kStatusReplyApplication), &rig.owner), PARSE_HANDLED);
    EXPECT_EQ (rig.owner.log, (std::vector<std::string>{"status 1 master", "ask", "connected 1"}));
    // mode still reads master, so the ignored bootloader reply did not change it.
    EXPECT_EQ (rig.owner.mode, "master");

    // The flag cleared (ports lost): the next reply counts again.
    rig.owner.setStatusKnown (false, "master");
    rig.owner.log.clear();
    EXPECT_EQ (rig.parse (bytesOf (RuviProtocol::kStatusReplyBootloader), &rig.owner), PARSE_HANDLED);
    EXPECT_EQ (rig.owner.log, (std::vector<std::string>{"status 1 boot", "version B", "connected 1"}));
}

TEST (MidiParse, DataPacketsReachTheReceiveWithTheirBytesAndChecksum)
{
    ParserRig rig;
    // A raw layout file of slot 5: its header, then a first packet of seven bytes packed into eight.
    EXPECT_EQ (rig.parse (hex ("F0 7E 40 07 01 01 'B 'I 'N 20 20 60 00 00 'L 'Y 'T '_ '0 '5 F7"), &rig.owner),
               PARSE_HANDLED);
    ASSERT_TRUE (rig.manager.isReceiving());
    // Clears the header's answer so sent holds only the answers to the two packets.
    rig.sent.clear();

    // Data 81 02 03 04 05 06 87: high bits of bytes 1 and 7 go into the group header 41.
    const Bytes packed{0x41, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    // XOR of the eight packed bytes: 41^01 gives 40, then 42, 41, 45, 40, 46, and 41 after 07. The
    // bad frame therefore carries 40 and the good one 41.
    std::uint8_t checksum = 0;
    for (auto b : packed)
        checksum ^= b;
    // Same leading bytes as packet 0 in kPacket0Out, followed here by a 07 byte, the packed group,
    // the checksum and F7.
    Bytes bad{0xf0, 0x7e, 0x40, 0x07, 0x02, 0x00, 0x07};
    bad.insert (bad.end(), packed.begin(), packed.end());
    bad.push_back ((std::uint8_t) (checksum ^ 1));
    bad.push_back (0xf7);
    auto good = bad;
    // Only the byte before F7 changes, so the two frames differ in nothing but their checksum.
    good[good.size() - 2] = checksum;

    // The manager answers during the parse, with no tick. The bad frame goes first so its resend
    // request lands in sent[0] and the acknowledgement in sent[1].
    EXPECT_EQ (rig.parse (bad, &rig.owner), PARSE_HANDLED);
    EXPECT_EQ (rig.parse (good, &rig.owner), PARSE_HANDLED);
    // ASSERT stops the test before sent[1] is indexed when fewer answers went out.
    ASSERT_EQ (rig.sent.size(), 2u);
    EXPECT_EQ (hexOf (rig.sent[0]), "F0 7E 01 7F 00 F7"); // resend: wrong checksum
    EXPECT_EQ (hexOf (rig.sent[1]), "F0 7E 01 7E 00 F7"); // acknowledged
}
