/*
 * Tests FileTransferManager, which moves files as SysEx messages. A header carries type, length
 * and name, and numbered packets carry 7-bit packed data with a checksum. Short handshake replies
 * use 0x7e to acknowledge, 0x7f to ask for a resend, 0x7d to cancel and 0x7b for end of file. Most
 * tests drive the manager through FileTransferRig, which joins it to a SimulatedRuviTouch, logs
 * every message on the wire with its time and direction, and advances a millisecond clock. Others
 * call the Received* entry points directly. Covered are name parsing, header checks, packet
 * layout, time-outs, Wait, aborts, packet-number wrap, and pushes and pulls against a misbehaving
 * device.
 */
#include "device/FileTransferManager.h"
#include "device/UZip.h"
#include "support/FileTransferRig.h"
#include "support/LayoutShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using testsupport::FileTransferRig;
using testsupport::SimulatedRuviTouch;
using Bytes = std::vector<std::uint8_t>;

namespace
{
constexpr std::array<char, 4> kBin{'B', 'I', 'N', ' '};

std::array<char, 4> typeOf (const std::string& s)
{
    return {s[0], s[1], s[2], s[3]};
}

Bytes bytesOf (const std::string& s)
{
    return Bytes (s.begin(), s.end());
}

// Sized for the worst case, then trimmed to the length the compressor reports.
Bytes compressed (const Bytes& record)
{
    Bytes stream (uzip::maxCompressedLength (record.size()));
    stream.resize (uzip::details::compress_inplace_all (record.data(), record.size(), stream.data()));
    return stream;
}

Bytes slotBytes (const SimulatedRuviTouch& device, std::size_t slot)
{
    return Bytes (device.slot (slot).begin(), device.slot (slot).end());
}

// Handshake replies have the form f0 7e <sender> <code> <packet> f7; this one acknowledges packet
// 0 to sender 0x01.
const Bytes kAck00{0xf0, 0x7e, 0x01, 0x7e, 0x00, 0xf7};
// Cancel (0x7d) to sender 0x01, carrying packet byte 0.
const Bytes kCancelToDevice{0xf0, 0x7e, 0x01, 0x7d, 0x00, 0xf7};
} // namespace

//==============================================================================================================
TEST (FileTransferManager, InterpretRequestNamesKindAndSlot)
{
    struct Case
    {
        std::string type, name;
        std::optional<halvane::TransferInfo> expected;
    };
    // Only type BIN is accepted. LYT_ and LYTC need exactly two decimal digits, and LYTC only up
    // to 15. PRO_ and PROC both map to slot 0, and PROC also takes trailing text. The first member
    // of TransferInfo is the kind: 0 for LYT_, 1 for LYTC, 2 for PRO_ and 3 for PROC.
    const Case cases[] = {
        {"BIN ", "LYT_07", halvane::TransferInfo{0, 7}},
        {"BIN ", "LYTC00", halvane::TransferInfo{1, 0}},
        {"BIN ", "LYTC15", halvane::TransferInfo{1, 15}},
        {"BIN ", "LYTC16", std::nullopt},
        {"BIN ", "LYT_7", std::nullopt},
        {"BIN ", "LYT_007", std::nullopt},
        {"BIN ", "LYT_a1", std::nullopt},
        {"BIN ", "PRO_", halvane::TransferInfo{2, 0}},
        {"BIN ", "PROC anything", halvane::TransferInfo{3, 0}},
        {"BIN ", "LYT", std::nullopt},
        {"BIN ", "XYZ_01", std::nullopt},
        {"BINX", "LYT_01", std::nullopt},
        {"TXT ", "LYT_01", std::nullopt},
    };
    for (const auto& c : cases)
    {
        const auto name = bytesOf (c.name);
        EXPECT_EQ (halvane::FileTransferManager::InterpretRequest (typeOf (c.type), name.data(), name.size()),
                   c.expected)
            << c.type << c.name;
    }
}

TEST (FileTransferManager, HeadersAreAcceptedOrCancelledByNameTypeAndLength)
{
    struct Case
    {
        std::string type, name;
        std::uint32_t length;
        bool accepted;
    };
    // Raw layouts (LYT_) must be exactly 12320 bytes, and compressed ones (LYTC) 1 to 12325. PROC
    // is taken up to 205342. A refused header is answered with Cancel and starts no receive.
    const Case cases[] = {
        {"BIN ", "LYT_07", 12320, true},
        {"BIN ", "LYT_07", 12319, false},
        {"BIN ", "LYT_07", 12321, false},
        {"BIN ", "LYTC03", 1, true},
        {"BIN ", "LYTC03", 12325, true},
        {"BIN ", "LYTC03", 12326, false},
        {"BIN ", "LYTC16", 500, false},
        {"BIN ", "LYT_7", 12320, false},
        {"BIN ", "PRO_", 12320, true},
        {"BIN ", "PRO_", 205336, false},
        {"BIN ", "PROC", 205342, true},
        {"BIN ", "PROC", 205343, false},
        {"BIN ", "LYTC03", 0, false},
        {"TXT ", "LYTC03", 500, false},
        {"BIN ", "NONE03", 500, false},
    };
    for (const auto& c : cases)
    {
        FileTransferRig rig;
        const auto name = bytesOf (c.name);
        // The first argument is the device the header is addressed to, here 0x40, the id the
        // program writes into its own headers. The second is the sender, to whom the reply goes.
        rig.manager.ReceivedHeader (0x40, 0x01, typeOf (c.type), c.length, name.data(), name.size());
        ASSERT_EQ (rig.wire.size(), 1u) << c.name << " " << c.length;
        EXPECT_EQ (rig.wire[0].bytes, c.accepted ? kAck00 : kCancelToDevice) << c.type << c.name << " " << c.length;
        EXPECT_EQ (rig.manager.isReceiving(), c.accepted) << c.name << " " << c.length;
    }
}

TEST (FileTransferManager, HeadersForOthersOrFromEveryoneAreIgnored)
{
    const auto name = bytesOf ("LYT_01");
    FileTransferRig rig;
    rig.manager.ReceivedHeader (0x02, 0x01, kBin, 12320, name.data(), name.size()); // another device's
    rig.manager.ReceivedHeader (0x40, 0x7f, kBin, 12320, name.data(), name.size()); // a broadcast sender
    // Neither header gets any reply, not even a Cancel.
    EXPECT_TRUE (rig.wire.empty());
    EXPECT_FALSE (rig.manager.isReceiving());

    rig.manager.ReceivedHeader (0x7f, 0x05, kBin, 12320, name.data(), name.size()); // to all devices: taken
    ASSERT_EQ (rig.wire.size(), 1u);
    EXPECT_EQ (rig.wire[0].bytes, (Bytes{0xf0, 0x7e, 0x05, 0x7e, 0x00, 0xf7})); // answered to its sender
}

TEST (FileTransferManager, ASecondHeaderIsCancelledAndTheRunningReceiveGoesOn)
{
    FileTransferRig rig;
    // Zeroed first so that, once filled, the pulled file is exactly 12320 bytes of 0x3c.
    rig.device.slot (2) = {};
    std::fill (rig.device.slot (2).begin(), rig.device.slot (2).end(), 0x3c);
    rig.device.misbehave.replyDelayMs = 1; // one message a millisecond
    rig.programSends (testsupport::pullRequest ("LYT_", 2));
    rig.runFor (3); // the header arrives and is acknowledged, packet 0 follows
    ASSERT_TRUE (rig.manager.isReceiving());

    const auto name = bytesOf ("LYT_05");
    // A second header, from sender 0x03, arrives while the pull from the device is running.
    rig.manager.ReceivedHeader (0x40, 0x03, kBin, 12320, name.data(), name.size());
    // The Cancel goes to the second sender, 0x03, not to the device.
    EXPECT_EQ (rig.wire.back().bytes, (Bytes{0xf0, 0x7e, 0x03, 0x7d, 0x00, 0xf7}));

    rig.runUntil ([&rig] { return !rig.files.empty(); }, 2000);
    ASSERT_EQ (rig.files.size(), 1u);
    // Kind 0 (LYT_) from slot 2: the first transfer ran to completion despite the interruption.
    EXPECT_EQ (rig.files[0].first, (halvane::TransferInfo{0, 2}));
    EXPECT_EQ (rig.files[0].second, Bytes (12320, 0x3c));
}

TEST (FileTransferManager, RequestsAreAnsweredWithCancel)
{
    FileTransferRig rig;
    const auto name = bytesOf ("LYT_03");
    // Requests are never served. The two for this program are answered with Cancel to their
    // senders, 0x01 and 0x06, including the one typed TXT. The one for device 0x11 gets nothing.
    rig.manager.ReceivedRequest (0x40, 0x01, kBin, name.data(), name.size());
    rig.manager.ReceivedRequest (0x7f, 0x06, typeOf ("TXT "), name.data(), name.size());
    rig.manager.ReceivedRequest (0x11, 0x01, kBin, name.data(), name.size()); // for another device
    ASSERT_EQ (rig.wire.size(), 2u);
    EXPECT_EQ (rig.wire[0].bytes, kCancelToDevice);
    EXPECT_EQ (rig.wire[1].bytes, (Bytes{0xf0, 0x7e, 0x06, 0x7d, 0x00, 0xf7}));
}

//==============================================================================================================
TEST (FileTransferManager, TheHeaderAndPacketsCarryLengthNameAndPackedData)
{
    struct Case
    {
        std::size_t size;
        std::vector<std::size_t> encodedPerPacket;
    };
    // 112 data bytes fill one packet of 128 encoded bytes. 113 need a second packet of 1 + 1 = 2.
    // 300 leave 76 bytes for the third packet, which encode to 76 + 11 = 87.
    for (const auto& c : {Case{112, {128}}, Case{113, {128, 2}}, Case{300, {128, 128, 87}}})
    {
        FileTransferRig rig;
        Bytes file (c.size);
        for (std::size_t i = 0; i < file.size(); ++i)
            file[i] = (std::uint8_t) (i * 13 + 0x85);
        // push runs the whole send against the simulated device and returns the onDone result, or
        // none when onDone never ran.
        ASSERT_EQ (rig.push ("LYTC04", file), true) << c.size;

        const auto& header = rig.wire.front().bytes;
        // Header layout: sender 0x01, codes 0x07 0x01, then 0x40 and the type. Next comes the
        // length as four 7-bit groups, lowest first, so 300 gives 0x2c 0x02 0x00 0x00. The name
        // and f7 close it.
        Bytes expectedHeader{0xf0, 0x7e, 0x01, 0x07, 0x01, 0x40, 'B', 'I', 'N', ' '};
        for (int group = 0; group < 4; ++group)
            expectedHeader.push_back ((std::uint8_t) ((c.size >> (7 * group)) & 0x7f));
        for (char ch : std::string ("LYTC04"))
            expectedHeader.push_back ((std::uint8_t) ch);
        expectedHeader.push_back (0xf7);
        EXPECT_EQ (header, expectedHeader);

        const auto packets = rig.dataPacketsSent();
        ASSERT_EQ (packets.size(), c.encodedPerPacket.size()) << c.size;
        Bytes received;
        for (std::size_t i = 0; i < packets.size(); ++i)
        {
            // Packet layout: byte 5 is the number and byte 6 the encoded count minus one. The
            // encoded data, the checksum and f7 follow, hence 9 bytes around the data.
            const auto& m = packets[i].bytes;
            EXPECT_EQ (m[5], i) << "packet number";
            EXPECT_EQ ((std::size_t) m[6] + 1, c.encodedPerPacket[i]) << "byte count";
            ASSERT_EQ (m.size(), 9 + c.encodedPerPacket[i]);
            std::uint8_t checksum = 0;
            const auto decoded = SimulatedRuviTouch::unpack7 (m.data() + 7, m.size() - 9, checksum);
            ASSERT_TRUE (decoded.has_value());
            EXPECT_EQ (checksum, m[m.size() - 2]) << "checksum";
            received.insert (received.end(), decoded->begin(), decoded->end());
            // Every byte between f0 and f7 must be 7-bit, the checksum included.
            for (std::size_t j = 1; j + 1 < m.size(); ++j)
                EXPECT_LT (m[j], 0x80) << j;
        }
        EXPECT_EQ (received, file);
        EXPECT_EQ (rig.wire.back().bytes, (Bytes{0xf0, 0x7e, 0x01, 0x7b, 0x00, 0xf7})) << "end of file";
    }
}

TEST (FileTransferManager, SendFileRefusesWhatCannotGoOnTheWire)
{
    FileTransferRig rig;
    const Bytes data (10, 1);
    const auto name = bytesOf ("LYTC01");
    int calls = 0;
    auto onDone = [&calls] (bool) { ++calls; };
    // Each refusal leaves the wire empty and never calls onDone. 0x80 is not a 7-bit device id,
    // and neither a 130-byte name nor one holding 0xc3 can go into the header.
    EXPECT_FALSE (rig.manager.SendFile (0x80, name.data(), name.size(), data.data(), data.size(), onDone));
    const Bytes longName (130, 'A');
    EXPECT_FALSE (rig.manager.SendFile (0x01, longName.data(), longName.size(), data.data(), data.size(), onDone));
    const Bytes highName{'L', 'Y', 'T', 0xc3};
    EXPECT_FALSE (rig.manager.SendFile (0x01, highName.data(), highName.size(), data.data(), data.size(), onDone));
    // Longer than four 7-bit length groups can announce (refused before the data is touched).
    EXPECT_FALSE (rig.manager.SendFile (0x01, name.data(), name.size(), data.data(), std::size_t{1} << 28, onDone));
    EXPECT_TRUE (rig.wire.empty());
    EXPECT_FALSE (rig.manager.isSending());

    // 129 bytes is the longest name taken; its header is 6 + 4 type + 4 length + 129 + 1 = 144
    // bytes.
    const Bytes longestName (129, 'A');
    EXPECT_TRUE (rig.manager.SendFile (0x01, longestName.data(), longestName.size(), data.data(), data.size(), onDone));
    ASSERT_EQ (rig.wire.size(), 1u);
    EXPECT_EQ (rig.wire[0].bytes.size(), 144u);
    // onDone has not run, since only the header is out.
    EXPECT_EQ (calls, 0);
}

TEST (FileTransferManager, TheHeaderWaitsUntilItMaySend)
{
    FileTransferRig rig;
    // While canSendNow is false nothing goes on the wire, and the 500 ms below pass without a
    // time-out.
    rig.canSendNow = false;
    const auto record = testsupport::layoutshapes::typicalLayout();
    const auto stream = compressed (record);
    std::optional<bool> result;
    const auto name = bytesOf ("LYTC09");
    ASSERT_TRUE (rig.manager.SendFile (
        0x01, name.data(), name.size(), stream.data(), stream.size(), [&] (bool ok) { result = ok; }));
    rig.runFor (500); // no time-out while nothing was sent
    EXPECT_TRUE (rig.wire.empty());
    rig.canSendNow = true;
    rig.runUntil ([&] { return result.has_value(); }, 2000);
    rig.runFor (2);
    EXPECT_EQ (result, true);
    // Slot 9, taken from the name LYTC09, holds the record, so the deferred header still carried
    // the right data.
    EXPECT_EQ (slotBytes (rig.device, 9), record);
}

//==============================================================================================================
TEST (FileTransferManager, ALayoutPushedIntoSlot4ArrivesByteIdentical)
{
    const auto record = testsupport::layoutshapes::busyLayout();
    // LYTC sends the compressed stream and LYT_ the 12320-byte record itself. Either way slot 4
    // must end up identical and slot 3 untouched.
    for (const std::string kind : {"LYTC", "LYT_"})
    {
        FileTransferRig rig;
        const auto file = kind == "LYTC" ? compressed (record) : record;
        EXPECT_EQ (rig.push (kind + "04", file), true) << kind;
        EXPECT_EQ (rig.device.filesStored, 1) << kind;
        EXPECT_EQ (slotBytes (rig.device, 4), record) << kind;
        EXPECT_EQ (slotBytes (rig.device, 3), Bytes (12320, 0xff)) << kind;
        EXPECT_EQ (rig.cancelsFromProgram(), 0u);
        EXPECT_FALSE (rig.manager.isSending());
    }
}

TEST (FileTransferManager, APulledSlotArrivesIdenticalAsRawAndCompressed)
{
    const auto record = testsupport::layoutshapes::typicalLayout();
    for (const std::string kind : {"LYT_", "LYTC"})
    {
        FileTransferRig rig;
        // Seeds device slot 11 for the rig to pull back.
        std::copy (record.begin(), record.end(), rig.device.slot (11).begin());
        rig.pull (kind, 11);
        ASSERT_EQ (rig.files.size(), 1u) << kind;
        const auto& [info, file] = rig.files[0];
        EXPECT_EQ (info, (halvane::TransferInfo{(std::uint8_t) (kind == "LYTC" ? 1 : 0), 11})) << kind;
        if (kind == "LYTC")
        {
            Bytes decoded (12320);
            ASSERT_EQ (uzip::decompress (file.data(), file.size(), decoded.data(), decoded.size()), 12320u);
            EXPECT_EQ (decoded, record);
            // For this layout the compressed file must also stay well below the 12320-byte record.
            EXPECT_LT (file.size(), 3000u);
        }
        else
        {
            EXPECT_EQ (file, record);
        }
        EXPECT_FALSE (rig.manager.isReceiving());
        EXPECT_EQ (rig.cancelsFromProgram(), 0u);
    }
}

//==============================================================================================================
// Pushing a layout while the device misbehaves.

struct PushCase
{
    const char* what;
    // Adjusts the simulated device's behaviour before the push starts.
    std::function<void (SimulatedRuviTouch::Misbehaviour&)> misbehave;
    std::optional<bool> result; // none: onDone never runs
    bool stored;
    // Number of Cancel messages the program itself sends during the push.
    std::size_t cancelsFromProgram;
};

// Lets gtest print a case by its description in failure output.
void PrintTo (const PushCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileTransferPush : public ::testing::TestWithParam<PushCase>
{
};

TEST_P (FileTransferPush, AgainstTheSimulatedDevice)
{
    const auto& c = GetParam();
    FileTransferRig rig;
    c.misbehave (rig.device.misbehave);
    const auto record = testsupport::layoutshapes::busyLayout();
    const auto file = compressed (record); // stays alive as long as the rig

    EXPECT_EQ (rig.push ("LYTC04", file, 20000), c.result);
    EXPECT_EQ (rig.device.filesStored, c.stored ? 1 : 0) << rig.device.lastRefusal;
    if (c.stored)
    {
        EXPECT_EQ (slotBytes (rig.device, 4), record);
    }
    EXPECT_EQ (rig.cancelsFromProgram(), c.cancelsFromProgram);
    // A send is still running exactly when onDone never ran, as in the silent-Wait case.
    EXPECT_EQ (rig.manager.isSending(), !c.result.has_value());
}

// Replies 49 ms late succeed, but 50 ms late fail with one Cancel from the program. At 199 ms the
// header still beats its 200 ms limit, but packet 0 misses its 50 ms. A Cancel from the device
// fails the push without a Cancel back. A Wait with no resume leaves it running.
INSTANTIATE_TEST_SUITE_P (
    Misbehaviours,
    FileTransferPush,
    ::testing::Values (
        PushCase{"well-behaved", [] (auto&) {}, true, true, 0},
        PushCase{"two resend requests for packet 3",
                 [] (auto& m)
                 {
                     // Packet 3 is asked for again twice before it is acknowledged.
                     m.resendRequestsFor = 3;
                     m.resendRequestCount = 2;
                 },
                 true,
                 true,
                 0},
        PushCase{"header never acknowledged", [] (auto& m) { m.dropHeaderAcknowledgement = true; }, false, false, 1},
        PushCase{"acknowledgement of packet 5 lost", [] (auto& m) { m.dropAcknowledgementOf = 5; }, false, false, 1},
        PushCase{
            "duplicate acknowledgement of packet 2", [] (auto& m) { m.duplicateAcknowledgementOf = 2; }, true, true, 0},
        PushCase{"Wait at packet 6, then silence", [] (auto& m) { m.waitAt = 6; }, std::nullopt, false, 0},
        PushCase{"Wait at packet 6, resumed 3 s later",
                 [] (auto& m)
                 {
                     m.waitAt = 6;
                     m.resumeAfterMs = 3000;
                 },
                 true,
                 true,
                 0},
        PushCase{"cancelled at packet 7", [] (auto& m) { m.cancelAt = 7; }, false, false, 0},
        PushCase{"every reply 49 ms late", [] (auto& m) { m.replyDelayMs = 49; }, true, true, 0},
        PushCase{"every reply 50 ms late", [] (auto& m) { m.replyDelayMs = 50; }, false, false, 1},
        PushCase{"every reply 199 ms late: header fine, first packet too late",
                 [] (auto& m) { m.replyDelayMs = 199; },
                 false,
                 false,
                 1}),
    [] (const auto& param)
    {
        std::string name;
        for (const char* p = param.param.what; *p != 0; ++p)
            if (std::isalnum ((unsigned char) *p))
                name += *p;
        return name;
    });

TEST (FileTransferManager, ADuplicateAcknowledgementAdvancesTheSendByOneMorePacket)
{
    FileTransferRig rig;
    rig.device.misbehave.duplicateAcknowledgementOf = 2;
    const auto file = compressed (testsupport::layoutshapes::busyLayout());
    ASSERT_EQ (rig.push ("LYTC04", file), true);

    // The second acknowledgement of packet 2 releases packet 4 while packet 3 is still unacknowledged.
    std::vector<std::string> sequence;
    // A program message with 0x07 0x02 at bytes 3 and 4 is a data packet, logged as P plus its
    // number. A device message with 0x7e at byte 3 is an acknowledgement, logged as A plus its
    // number.
    for (const auto& m : rig.wire)
        if (m.fromProgram && m.bytes[3] == 0x07 && m.bytes[4] == 0x02)
            sequence.push_back ("P" + std::to_string (m.bytes[5]));
        else if (!m.fromProgram && m.bytes[3] == 0x7e)
            sequence.push_back ("A" + std::to_string (m.bytes[4]));
    // The first A0 acknowledges the header and releases P0. The repeated A2 releases P4 before A3
    // arrives, and A3 then releases P5, one ahead of the usual pairing.
    const std::vector<std::string> start{"A0", "P0", "A0", "P1", "A1", "P2", "A2", "P3", "A2", "P4", "A3", "P5"};
    ASSERT_GE (sequence.size(), start.size());
    EXPECT_EQ (std::vector<std::string> (sequence.begin(), sequence.begin() + (long) start.size()), start);
}

TEST (FileTransferManager, ResendRequestsRepeatTheSamePacketOnTheNextTick)
{
    FileTransferRig rig;
    rig.device.misbehave.resendRequestsFor = 3;
    rig.device.misbehave.resendRequestCount = 2;
    const auto file = compressed (testsupport::layoutshapes::busyLayout());
    ASSERT_EQ (rig.push ("LYTC04", file), true);

    // Packet 3 goes out three times, once plus once per resend request, and every copy is byte for
    // byte identical.
    std::vector<FileTransferRig::WireMessage> packet3;
    for (const auto& m : rig.dataPacketsSent())
        if (m.bytes[5] == 3)
            packet3.push_back (m);
    ASSERT_EQ (packet3.size(), 3u);
    EXPECT_EQ (packet3[1].bytes, packet3[0].bytes);
    EXPECT_EQ (packet3[2].bytes, packet3[0].bytes);
    // The repeat leaves one tick after the first copy.
    EXPECT_EQ (packet3[1].time, packet3[0].time + 1);
}

//==============================================================================================================
TEST (FileTransferManager, AnUnacknowledgedHeaderFailsAfterExactly200ms)
{
    FileTransferRig rig;
    rig.device.misbehave.dropHeaderAcknowledgement = true;
    const auto file = compressed (testsupport::layoutshapes::emptyLayout());
    const auto name = bytesOf ("LYTC04");
    std::vector<bool> results;
    ASSERT_TRUE (rig.manager.SendFile (
        0x01, name.data(), name.size(), file.data(), file.size(), [&] (bool ok) { results.push_back (ok); }));
    const auto sentAt = rig.now;
    // Runs to the 199th tick after the header. Nothing has been reported yet, and the next step
    // brings onDone(false) and one Cancel.
    rig.runUntil ([&] { return rig.now - sentAt == 199; }, 1000);
    EXPECT_TRUE (results.empty());
    rig.step();
    EXPECT_EQ (results, std::vector<bool>{false});
    EXPECT_EQ (rig.cancelsFromProgram(), 1u);
    EXPECT_EQ (rig.wire.back().bytes, kCancelToDevice);
    // A failed send reports once, and no further Cancel follows however long the rig runs.
    rig.runFor (1000);
    EXPECT_EQ (results.size(), 1u);
    EXPECT_EQ (rig.cancelsFromProgram(), 1u);
}

TEST (FileTransferManager, AnUnacknowledgedPacketFailsAfterExactly50ms)
{
    FileTransferRig rig;
    rig.device.misbehave.dropAcknowledgementOf = 0;
    const auto file = compressed (testsupport::layoutshapes::typicalLayout());
    EXPECT_EQ (rig.push ("LYTC04", file), false);
    const auto packets = rig.dataPacketsSent();
    ASSERT_EQ (packets.size(), 1u);
    const auto cancels = rig.sentBy (true, 0x7d);
    ASSERT_EQ (cancels.size(), 1u);
    // Packet 0 goes unacknowledged, and the Cancel is logged 50 ticks after it.
    EXPECT_EQ (cancels[0].time - packets[0].time, 50u);
}

TEST (FileTransferManager, AfterWaitNoTimeOutFiresAndTheNextAcknowledgementResumes)
{
    FileTransferRig rig;
    rig.device.misbehave.waitAt = 6;
    const auto record = testsupport::layoutshapes::busyLayout();
    const auto file = compressed (record);
    EXPECT_EQ (rig.push ("LYTC04", file, 1000), std::nullopt);
    rig.runFor (60000);
    EXPECT_TRUE (rig.manager.isSending());
    EXPECT_EQ (rig.cancelsFromProgram(), 0u);
    const auto packetsBefore = rig.dataPacketsSent().size();
    // Packets 0 to 6 are out; the device stopped with Wait after packet 6, and a minute of silence
    // changed nothing.
    EXPECT_EQ (packetsBefore, 7u);

    // The device's late acknowledgement picks the send up where it stopped.
    rig.deliver ({0xf0, 0x7e, 0x40, 0x7e, 0x06, 0xf7});
    // The delivered acknowledgement releases packet 7 at once, without the clock moving.
    EXPECT_EQ (rig.dataPacketsSent().size(), packetsBefore + 1);
    EXPECT_EQ (rig.dataPacketsSent().back().bytes[5], 7);
}

TEST (FileTransferManager, AbortSendEndsASuspendedSendAsFailedWithoutAWord)
{
    FileTransferRig rig;
    rig.manager.AbortSend(); // nothing running: nothing happens
    EXPECT_TRUE (rig.wire.empty());

    rig.device.misbehave.waitAt = 2;
    const auto file = compressed (testsupport::layoutshapes::busyLayout());
    auto results = std::make_shared<std::vector<bool>>();
    const auto name = bytesOf ("LYTC04");
    ASSERT_TRUE (rig.manager.SendFile (
        0x01, name.data(), name.size(), file.data(), file.size(), [results] (bool ok) { results->push_back (ok); }));
    rig.runFor (1000);
    ASSERT_TRUE (rig.manager.isSending());
    const auto sentBefore = rig.wire.size();

    rig.manager.AbortSend();
    // AbortSend reports failure through onDone immediately and leaves no send running.
    EXPECT_EQ (*results, std::vector<bool>{false});
    EXPECT_FALSE (rig.manager.isSending());
    EXPECT_EQ (rig.wire.size(), sentBefore); // the link is gone: no cancel goes out
    // A second abort finds nothing running; the later runFor confirms onDone is not called again.
    rig.manager.AbortSend();
    rig.runFor (1000);
    EXPECT_EQ (results->size(), 1u);
}

TEST (FileTransferManager, OnDoneMayStartTheNextSendAtOnce)
{
    FileTransferRig rig;
    const auto first = testsupport::layoutshapes::typicalLayout();
    const auto second = testsupport::layoutshapes::busyLayout();
    const auto firstFile = compressed (first);
    const auto secondFile = compressed (second);
    const auto name1 = bytesOf ("LYTC01"), name2 = bytesOf ("LYTC02");
    std::vector<bool> results;
    ASSERT_TRUE (rig.manager.SendFile (0x01,
                                       name1.data(),
                                       name1.size(),
                                       firstFile.data(),
                                       firstFile.size(),
                                       [&] (bool ok)
                                       {
                                           results.push_back (ok);
                                           // Starts the second send from within the first's
                                           // onDone; both must report true and each slot must hold
                                           // its own record.
                                           rig.manager.SendFile (0x01,
                                                                 name2.data(),
                                                                 name2.size(),
                                                                 secondFile.data(),
                                                                 secondFile.size(),
                                                                 [&] (bool ok2) { results.push_back (ok2); });
                                       }));
    rig.runUntil ([&] { return results.size() == 2; }, 5000);
    rig.runFor (5);
    EXPECT_EQ (results, (std::vector<bool>{true, true}));
    EXPECT_EQ (slotBytes (rig.device, 1), first);
    EXPECT_EQ (slotBytes (rig.device, 2), second);
}

TEST (FileTransferManager, HandshakesFromOtherDevicesOrForAllDevicesDoNotMoveTheSend)
{
    FileTransferRig rig;
    rig.device.misbehave.dropHeaderAcknowledgement = true;
    const auto file = compressed (testsupport::layoutshapes::typicalLayout());
    const auto name = bytesOf ("LYTC04");
    std::optional<bool> result;
    ASSERT_TRUE (rig.manager.SendFile (
        0x01, name.data(), name.size(), file.data(), file.size(), [&] (bool ok) { result = ok; }));
    // Ids 0x7f, 0x01 and 0x41 move nothing, not even Cancel or Wait, although headers and packets
    // addressed to 0x7f are taken.
    for (std::uint8_t id : {0x7f, 0x01, 0x41})
    {
        rig.manager.ReceivedACK (id, 0);
        rig.manager.ReceivedCancel (id);
        rig.manager.ReceivedWait (id);
    }
    EXPECT_EQ (rig.dataPacketsSent().size(), 0u);
    EXPECT_FALSE (result.has_value());
    // The header acknowledgement was dropped, so this ACK with id 0x40 is what releases packet 0.
    rig.manager.ReceivedACK (0x40, 0);
    EXPECT_EQ (rig.dataPacketsSent().size(), 1u);
}

//==============================================================================================================
// Pulling a layout while the device misbehaves.

struct PullCase
{
    const char* what;
    std::string kind;
    std::function<void (SimulatedRuviTouch::Misbehaviour&)> misbehave;
    bool delivered;
    std::size_t cancelsFromProgram;
    // Number of resend requests (0x7f) the program sends.
    std::size_t resendRequests;
};

void PrintTo (const PullCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileTransferPull : public ::testing::TestWithParam<PullCase>
{
};

TEST_P (FileTransferPull, AgainstTheSimulatedDevice)
{
    const auto& c = GetParam();
    FileTransferRig rig;
    c.misbehave (rig.device.misbehave);
    const auto record = testsupport::layoutshapes::busyLayout();
    std::copy (record.begin(), record.end(), rig.device.slot (5).begin());

    rig.pull (c.kind, 5);
    // 300 more milliseconds outlast the 200 ms header time-out, so every failing case has ended
    // before isReceiving is checked.
    rig.runFor (300);
    EXPECT_EQ (rig.files.size(), c.delivered ? 1u : 0u);
    if (c.delivered && !rig.files.empty())
    {
        Bytes decoded (12320);
        if (c.kind == "LYTC")
            ASSERT_EQ (uzip::decompress (
                           rig.files[0].second.data(), rig.files[0].second.size(), decoded.data(), decoded.size()),
                       12320u);
        else
            decoded = rig.files[0].second;
        EXPECT_EQ (decoded, record);
    }
    EXPECT_EQ (rig.cancelsFromProgram(), c.cancelsFromProgram);
    EXPECT_EQ (rig.sentBy (true, 0x7f).size(), c.resendRequests);
    EXPECT_FALSE (rig.manager.isReceiving());
}

// A bad checksum is asked for again up to twice, and a third in a row ends the receive with one
// Cancel. A skipped packet number, or a header with a bad name, type or length, gets one Cancel.
// Silence, and a compressed stream shorter than announced, end without a file and without a
// Cancel.
INSTANTIATE_TEST_SUITE_P (
    Misbehaviours,
    FileTransferPull,
    ::testing::Values (
        PullCase{"raw", "LYT_", [] (auto&) {}, true, 0, 0},
        PullCase{"compressed", "LYTC", [] (auto&) {}, true, 0, 0},
        PullCase{"one bad checksum",
                 "LYT_",
                 [] (auto& m)
                 {
                     m.corruptChecksumOf = 4;
                     m.corruptCount = 1;
                 },
                 true,
                 0,
                 1},
        PullCase{"two bad checksums then a good packet",
                 "LYTC",
                 [] (auto& m)
                 {
                     m.corruptChecksumOf = 4;
                     m.corruptCount = 2;
                 },
                 true,
                 0,
                 2},
        PullCase{"three bad checksums in a row",
                 "LYT_",
                 [] (auto& m)
                 {
                     m.corruptChecksumOf = 4;
                     m.corruptCount = 3;
                 },
                 false,
                 1,
                 2},
        PullCase{"a packet number skipped", "LYT_", [] (auto& m) { m.skipPacketNumberAt = 9; }, false, 1, 0},
        PullCase{"length one short", "LYT_", [] (auto& m) { m.announcedLength = 12319; }, false, 1, 0},
        PullCase{"compressed length above 12,325", "LYTC", [] (auto& m) { m.announcedLength = 12326; }, false, 1, 0},
        PullCase{"compressed length longer than sent", "LYTC", [] (auto& m) { m.announcedLength = 5000; }, false, 0, 0},
        PullCase{"slot 16 in the name", "LYTC", [] (auto& m) { m.announcedName = "LYTC16"; }, false, 1, 0},
        PullCase{"one slot digit", "LYT_", [] (auto& m) { m.announcedName = "LYT_5"; }, false, 1, 0},
        PullCase{"type TXT", "LYT_", [] (auto& m) { m.announcedType = "TXT "; }, false, 1, 0},
        PullCase{"silent after the header", "LYT_", [] (auto& m) { m.silentAfterPacket = -1; }, false, 0, 0},
        PullCase{"silent after packet 20", "LYT_", [] (auto& m) { m.silentAfterPacket = 20; }, false, 0, 0},
        PullCase{"every reply 49 ms late", "LYTC", [] (auto& m) { m.replyDelayMs = 49; }, true, 0, 0}),
    [] (const auto& param)
    {
        std::string name;
        for (const char* p = param.param.what; *p != 0; ++p)
            if (std::isalnum ((unsigned char) *p))
                name += *p;
        return name;
    });

TEST (FileTransferManager, ASilentReceiveIsDroppedAfter200msAfterTheHeaderAnd50msAfterAPacket)
{
    struct Case
    {
        int silentAfterPacket;
        std::uint32_t timeout;
    };
    // Case -1 falls silent right after the header, with the 200 ms limit. Case 3 falls silent
    // after packet 3, with the 50 ms limit.
    for (const auto c : {Case{-1, 200}, Case{3, 50}})
    {
        FileTransferRig rig;
        rig.device.misbehave.silentAfterPacket = c.silentAfterPacket;
        rig.programSends (testsupport::pullRequest ("LYT_", 0));
        rig.runFor (2);
        ASSERT_TRUE (rig.manager.isReceiving());
        // Time of the device's last message, from which the time-out is counted.
        const auto lastFromDevice = [&rig]
        {
            for (auto it = rig.wire.rbegin(); it != rig.wire.rend(); ++it)
                if (!it->fromProgram)
                    return it->time;
            return 0u;
        }();
        // Stops one tick before the limit; the next step must end the receive, with no Cancel and
        // no file.
        rig.runUntil ([&] { return rig.now - lastFromDevice == c.timeout - 1; }, 1000);
        EXPECT_TRUE (rig.manager.isReceiving()) << c.timeout;
        rig.step();
        EXPECT_FALSE (rig.manager.isReceiving()) << c.timeout;
        EXPECT_EQ (rig.cancelsFromProgram(), 0u);
        EXPECT_TRUE (rig.files.empty());
    }
}

TEST (FileTransferManager, APacketWithAWrongByteCountOrTooMuchDataIsAskedForAgain)
{
    FileTransferRig rig;
    const auto name = bytesOf ("LYTC00");
    // Announces a ten-byte compressed layout for slot 0 from sender 0x01.
    rig.manager.ReceivedHeader (0x40, 0x01, kBin, 10, name.data(), name.size());
    const Bytes eleven (11, 0x21);
    std::uint8_t checksum = 0;
    const auto encoded = SimulatedRuviTouch::pack7 (eleven.data(), eleven.size(), checksum);
    // Byte count off by one, then eleven bytes for a ten-byte file.
    rig.manager.ReceivedDataPacket (0x40, 0, (std::uint8_t) encoded.size(), encoded.data(), encoded.size(), checksum);
    // The byte count is right, but the packet decodes to 11 bytes for a 10-byte file.
    rig.manager.ReceivedDataPacket (
        0x40, 0, (std::uint8_t) (encoded.size() - 1), encoded.data(), encoded.size(), checksum);
    // Each bad packet got a resend request, and the receive stayed open for the good retry of
    // packet 0.
    EXPECT_EQ (rig.sentBy (true, 0x7f).size(), 2u);
    const auto ten = SimulatedRuviTouch::pack7 (eleven.data(), 10, checksum);
    rig.manager.ReceivedDataPacket (0x40, 0, (std::uint8_t) (ten.size() - 1), ten.data(), ten.size(), checksum);
    ASSERT_EQ (rig.files.size(), 1u);
    EXPECT_EQ (rig.files[0].second, Bytes (10, 0x21));
}

TEST (FileTransferManager, ANewSendReplacesARunningOneWithoutFinishingIt)
{
    FileTransferRig rig;
    rig.device.misbehave.replyDelayMs = 5;
    const auto first = compressed (testsupport::layoutshapes::busyLayout());
    const auto second = testsupport::layoutshapes::typicalLayout();
    const auto name1 = bytesOf ("LYTC01"), name2 = bytesOf ("LYT_02");
    std::vector<int> finished;
    ASSERT_TRUE (rig.manager.SendFile (
        0x01, name1.data(), name1.size(), first.data(), first.size(), [&] (bool) { finished.push_back (1); }));
    rig.runFor (20);
    ASSERT_TRUE (rig.manager.isSending());
    // The second SendFile is accepted although the first is still running.
    ASSERT_TRUE (rig.manager.SendFile (0x01,
                                       name2.data(),
                                       name2.size(),
                                       second.data(),
                                       second.size(),
                                       [&] (bool ok) { finished.push_back (ok ? 2 : -2); }));
    rig.runUntil ([&] { return !finished.empty(); }, 10000);
    // The device drops the first file (a header while it receives is refused): the new send fails, the old
    // one is never reported.
    EXPECT_EQ (finished, std::vector<int>{-2});
    EXPECT_EQ (rig.device.filesStored, 0);
}

// Project files run to more than 128 packets: the packet number goes from 127 back to 0 on both sides.
TEST (FileTransferManager, PacketNumbersWrapFrom127To0)
{
    // 131 full packets of 112 bytes plus one of 5 make 132 packets, so the numbers must pass 127.
    const std::size_t size = 131 * 112 + 5; // 132 packets
    Bytes file (size);
    for (std::size_t i = 0; i < size; ++i)
        file[i] = (std::uint8_t) (i * 29 + i / 251);

    // Sending: every acknowledgement releases the next packet, numbered modulo 128.
    {
        FileTransferRig rig;
        const auto name = bytesOf ("PROC");
        std::optional<bool> result;
        ASSERT_TRUE (rig.manager.SendFile (
            0x05, name.data(), name.size(), file.data(), file.size(), [&] (bool ok) { result = ok; }));
        // At most 133 acknowledgements, one for the header and one per packet; the loop ends as
        // soon as onDone has run.
        for (std::uint8_t i = 0; i <= 132 && !result.has_value(); ++i)
            rig.manager.ReceivedACK (0x40, (std::uint8_t) (i & 0x7f));
        EXPECT_EQ (result, true);
        Bytes received;
        std::vector<int> numbers;
        // Collects only data packets to device 0x05 (0x07 0x02 at bytes 3 and 4) and unpacks them
        // in order.
        for (const auto& m : rig.wire)
            if (m.bytes[2] == 0x05 && m.bytes[3] == 0x07 && m.bytes[4] == 0x02)
            {
                numbers.push_back (m.bytes[5]);
                std::uint8_t checksum = 0;
                const auto decoded = SimulatedRuviTouch::unpack7 (m.bytes.data() + 7, m.bytes.size() - 9, checksum);
                ASSERT_TRUE (decoded.has_value());
                received.insert (received.end(), decoded->begin(), decoded->end());
            }
        ASSERT_EQ (numbers.size(), 132u);
        // Packet 128 carries 0 and packet 131 carries 3.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ (numbers[i], (int) (i % 128)) << i;
        EXPECT_EQ (received, file);
    }

    // Receiving: packet 128 of the file carries the number 0 and is taken; the number 128 cannot travel.
    for (const bool wrapped : {true, false})
    {
        FileTransferRig rig;
        const auto name = bytesOf ("PROC");
        rig.manager.ReceivedHeader (0x40, 0x05, kBin, (std::uint32_t) size, name.data(), name.size());
        // Feeds 112-byte slices as if from the device, stopping as soon as the receive has ended.
        for (std::size_t packet = 0, offset = 0; offset < size; ++packet, offset += 112)
        {
            const auto count = std::min<std::size_t> (112, size - offset);
            std::uint8_t checksum = 0;
            const auto encoded = SimulatedRuviTouch::pack7 (file.data() + offset, count, checksum);
            const auto number =
                wrapped ? (std::uint8_t) (packet % 128) : (std::uint8_t) std::min<std::size_t> (packet, 127);
            rig.manager.ReceivedDataPacket (
                0x40, number, (std::uint8_t) (encoded.size() - 1), encoded.data(), encoded.size(), checksum);
            if (!rig.manager.isReceiving())
                break;
        }
        if (wrapped)
        {
            ASSERT_EQ (rig.files.size(), 1u);
            EXPECT_EQ (rig.files[0].first, (halvane::TransferInfo{3, 0}));
            EXPECT_EQ (rig.files[0].second, file);
            EXPECT_EQ (rig.sentBy (true, 0x7e).size(), 133u); // the header and every packet
            // The last acknowledgement is for packet 131, sent as 131 % 128 = 3 to sender 0x05.
            EXPECT_EQ (rig.sentBy (true, 0x7e).back().bytes, (Bytes{0xf0, 0x7e, 0x05, 0x7e, 131 % 128, 0xf7}));
        }
        else
        {
            // A sender that stays at 127 is out of step at the 129th packet: the receive ends with Cancel.
            EXPECT_TRUE (rig.files.empty());
            EXPECT_EQ (rig.cancelsFromProgram(), 1u);
        }
    }
}

TEST (FileTransferManager, CancelEndsOnlyASendAndTakesARunningReceiveWithIt)
{
    const auto name = bytesOf ("LYT_03");
    const auto file = compressed (testsupport::layoutshapes::typicalLayout());
    // Runs once with only a receive, and once with a send to 0x05 running as well.
    for (const bool sending : {false, true})
    {
        // The send goes to a device that is not connected, so only this test answers.
        FileTransferRig rig;
        std::vector<bool> results;
        if (sending)
        {
            ASSERT_TRUE (rig.manager.SendFile (
                0x05, name.data(), name.size(), file.data(), file.size(), [&] (bool ok) { results.push_back (ok); }));
        }
        rig.manager.ReceivedHeader (0x40, 0x01, kBin, 12320, name.data(), name.size());
        ASSERT_TRUE (rig.manager.isReceiving());
        const auto before = rig.wire.size();

        rig.manager.ReceivedCancel (0x40);
        EXPECT_EQ (rig.wire.size(), before) << "a Cancel is not answered";
        // Without a send, the Cancel leaves the receive alone. With one, it ends both, and the
        // send reports false.
        EXPECT_EQ (rig.manager.isReceiving(), !sending);
        EXPECT_FALSE (rig.manager.isSending());
        EXPECT_EQ (results, sending ? std::vector<bool>{false} : std::vector<bool>{});

        // A receive that outlived the Cancel ends silently by its time-out.
        rig.runFor (200);
        EXPECT_FALSE (rig.manager.isReceiving());
        EXPECT_EQ (rig.cancelsFromProgram(), 0u);
        EXPECT_TRUE (rig.files.empty());
    }
}

TEST (FileTransferManager, TheHeaderIsResentOnRequestAndWaitHoldsItsTimeOut)
{
    const auto name = bytesOf ("LYTC02");
    const auto file = compressed (testsupport::layoutshapes::typicalLayout());
    // Addressed to a device that is not connected, so only this test answers.
    FileTransferRig rig;
    std::vector<bool> results;
    ASSERT_TRUE (rig.manager.SendFile (
        0x05, name.data(), name.size(), file.data(), file.size(), [&] (bool ok) { results.push_back (ok); }));
    ASSERT_EQ (rig.wire.size(), 1u);
    const auto header = rig.wire[0];

    // A resend request for the header: the same header leaves on the next tick, with a fresh 200 ms.
    rig.runFor (150);
    // A resend request for packet 0 while the header is unacknowledged asks for the header again.
    rig.manager.ReceivedNAK (0x40, 0);
    rig.step();
    ASSERT_EQ (rig.wire.size(), 2u);
    EXPECT_EQ (rig.wire[1].bytes, header.bytes);
    // 150 + 198 ms would be past the first 200 ms limit, so no failure here shows the timer
    // restarted with the resend.
    rig.runFor (198);
    EXPECT_TRUE (results.empty());

    // Wait: no time-out however long the device stays silent, and the End of file from the device changes nothing.
    rig.manager.ReceivedWait (0x40);
    rig.manager.ReceivedEOF (0x40);
    rig.runFor (5000);
    EXPECT_TRUE (results.empty());
    EXPECT_EQ (rig.wire.size(), 2u);

    // The acknowledgement of the header releases packet 0 at once.
    rig.manager.ReceivedACK (0x40, 0);
    ASSERT_EQ (rig.dataPacketsSent().size(), 1u);
    EXPECT_EQ (rig.dataPacketsSent()[0].bytes[5], 0);
    // Packet 0 leaves on the same tick as the acknowledgement, not the next one.
    EXPECT_EQ (rig.dataPacketsSent()[0].time, rig.now);
}

TEST (FileTransferManager, AReceiveAnswersEachDataPacketByItsAddressNumberAndContent)
{
    enum class Answer
    {
        Acknowledge,
        Resend,
        Cancel,
        Nothing
    };
    struct Case
    {
        const char* what;
        std::uint8_t deviceId, packetNumber;
        int byteCountError; // added to the correct byte count
        std::uint8_t checksumError;
        Answer answer;
        bool receivingAfter;
    };
    // The header announces a 40-byte PROC file and packet 0 carries 20 bytes, so a good packet
    // leaves the receive open. A wrong packet number ends it with Cancel. A bad checksum or byte
    // count gets a resend request naming the same packet.
    const Case cases[] = {
        {"good", 0x40, 0, 0, 0, Answer::Acknowledge, true},
        {"good, to all devices", 0x7f, 0, 0, 0, Answer::Acknowledge, true},
        {"for another device", 0x02, 0, 0, 0, Answer::Nothing, true},
        {"wrong packet number", 0x40, 1, 0, 0, Answer::Cancel, false},
        {"bad checksum", 0x40, 0, 0, 0x10, Answer::Resend, true},
        {"byte count one short", 0x40, 0, -1, 0, Answer::Resend, true},
    };
    const Bytes data (20, 0x9c);
    const auto name = bytesOf ("PROC");
    for (const auto& c : cases)
    {
        FileTransferRig rig;
        rig.manager.ReceivedHeader (0x40, 0x03, kBin, 40, name.data(), name.size());
        ASSERT_EQ (rig.wire.size(), 1u);
        std::uint8_t checksum = 0;
        const auto encoded = SimulatedRuviTouch::pack7 (data.data(), data.size(), checksum);
        rig.manager.ReceivedDataPacket (c.deviceId,
                                        c.packetNumber,
                                        (std::uint8_t) ((int) encoded.size() - 1 + c.byteCountError),
                                        encoded.data(),
                                        encoded.size(),
                                        (std::uint8_t) (checksum ^ c.checksumError));
        // Indexed by Answer's value, so these must stay in the enum's order: acknowledge, resend,
        // cancel.
        const Bytes expected[] = {{0xf0, 0x7e, 0x03, 0x7e, c.packetNumber, 0xf7},
                                  {0xf0, 0x7e, 0x03, 0x7f, c.packetNumber, 0xf7},
                                  {0xf0, 0x7e, 0x03, 0x7d, 0x00, 0xf7}};
        if (c.answer == Answer::Nothing)
        {
            EXPECT_EQ (rig.wire.size(), 1u) << c.what;
        }
        else
        {
            ASSERT_EQ (rig.wire.size(), 2u) << c.what;
            EXPECT_EQ (rig.wire[1].bytes, expected[(int) c.answer]) << c.what;
        }
        EXPECT_EQ (rig.manager.isReceiving(), c.receivingAfter) << c.what;
    }
}

TEST (FileTransferManager, EveryPacketForUsShortensTheReceiveTimeOutTo50msOthersDoNot)
{
    struct Case
    {
        std::uint8_t deviceId;
        std::uint8_t checksumError;
        std::uint32_t droppedAfter; // ms after the header
    };
    const Bytes data (20, 0x41);
    const auto name = bytesOf ("PROC");
    // A packet 100 ms after the header: good or bad, the receive now ends 50 ms after it; a packet for another
    // device leaves the header's 200 ms.
    for (const auto c : {Case{0x40, 0, 150}, Case{0x40, 0x01, 150}, Case{0x02, 0, 200}})
    {
        FileTransferRig rig;
        const auto start = rig.now;
        rig.manager.ReceivedHeader (0x40, 0x03, kBin, 40, name.data(), name.size());
        rig.runFor (100);
        std::uint8_t checksum = 0;
        const auto encoded = SimulatedRuviTouch::pack7 (data.data(), data.size(), checksum);
        rig.manager.ReceivedDataPacket (c.deviceId,
                                        0,
                                        (std::uint8_t) (encoded.size() - 1),
                                        encoded.data(),
                                        encoded.size(),
                                        (std::uint8_t) (checksum ^ c.checksumError));
        // Stops one tick before the expected end. That is 100 + 50 = 150 ms for a packet addressed
        // here, good or bad, and 200 ms when it was for device 0x02.
        rig.runUntil ([&] { return rig.now - start == c.droppedAfter - 1; }, 1000);
        EXPECT_TRUE (rig.manager.isReceiving()) << c.droppedAfter;
        rig.step();
        EXPECT_FALSE (rig.manager.isReceiving()) << c.droppedAfter;
        EXPECT_TRUE (rig.files.empty());
    }
}
