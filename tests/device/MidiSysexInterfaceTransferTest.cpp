// Whole pushes and pulls through the port layer, the device link and the parser, against the simulated device.
#include "device/MidiSysexInterface.h"
#include "device/RuviProtocol.h"
#include "support/DeviceLinkRig.h"
#include "support/FullLayoutRecord.h"

#include <gtest/gtest.h>

#include <memory>

using Bytes = std::vector<std::uint8_t>;
using testsupport::bytesOf;
using testsupport::DeviceLinkRig;
using testsupport::makeFullLayout;
using testsupport::SimulatedRuviTouch;

namespace
{

// Copies one slot of the simulated device, the working copy or, with flash set, its saved flash
// copy, so contents can be compared before and after a transfer.
Bytes slotOf (DeviceLinkRig& rig, std::size_t slot, bool flash = false)
{
    return rig.device->withDevice (
        [slot, flash] (SimulatedRuviTouch& d)
        {
            const auto& s = flash ? d.flashSlot (slot) : d.slot (slot);
            return Bytes (s.begin(), s.end());
        });
}

// How many layout packets the simulated device has accepted; used to time faults mid-send.
int packetsTaken (DeviceLinkRig& rig)
{
    return rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.packetsTaken; });
}
} // namespace

// Pushes to slot 5 with the second argument true, which the device sees as the alternate slot,
// then checks the working slot, its flash copy and the exact message order on the wire.
TEST (MidiSysexInterfaceTransfer, AWholePushSelectsTheSlotSendsTheLayoutAndSavesIt)
{
    DeviceLinkRig rig;
    ASSERT_TRUE (rig.connect());
    const auto layout = makeFullLayout (0x0102030405060708ull);
    // Clears what the device received during the handshake so wire[0] is the push's first message.
    rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.fromProgram.clear(); });

    ASSERT_EQ (rig.push (5, true, *layout), std::optional<bool> (true));

    EXPECT_EQ (slotOf (rig, 5), bytesOf (*layout));
    EXPECT_EQ (slotOf (rig, 5, true), bytesOf (*layout));
    const auto wire = rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.fromProgram; });
    // At least seven messages: three for slot selection, the header, one or more packets, end of
    // file and save.
    ASSERT_GE (wire.size(), 7u);
    // Slot selection, header, packets, end of file, save.
    EXPECT_EQ (wire[0], (Bytes{0xb0, 0x00, 0x7f}));
    EXPECT_EQ (wire[1], (Bytes{0xb0, 0x20, 0x01}));
    // Program 11 for slot 5 alternate, the same byte the protocol test expects for that slot.
    EXPECT_EQ (wire[2], (Bytes{0xc0, 11}));
    EXPECT_EQ (Bytes (wire[3].begin(), wire[3].begin() + 5), (Bytes{0xf0, 0x7e, 0x01, 0x07, 0x01}));
    // Every message between the header and the last two must be a packet with the same five
    // leading bytes.
    for (std::size_t i = 4; i + 2 < wire.size(); ++i)
        EXPECT_EQ (Bytes (wire[i].begin(), wire[i].begin() + 5), (Bytes{0xf0, 0x7e, 0x01, 0x07, 0x02}));
    EXPECT_EQ (wire[wire.size() - 2], (Bytes{0xf0, 0x7e, 0x01, 0x7b, 0x00, 0xf7}));
    EXPECT_EQ (wire.back(), Bytes (RuviProtocol::kSaveToFlash.begin(), RuviProtocol::kSaveToFlash.end()));
    rig.device->withDevice (
        [] (SimulatedRuviTouch& d)
        {
            EXPECT_EQ (d.selectedSlot, 5);
            EXPECT_TRUE (d.selectedAlt);
            EXPECT_EQ (d.flashSaves, 1);
        });

    // A push without the save changes the slot but not its flash copy; reload-from-flash brings it back.
    const auto other = makeFullLayout (0x1111);
    // The fourth argument false skips the save, so flash keeps the first layout until the reload
    // message copies it back into the slot.
    ASSERT_EQ (rig.push (5, false, *other, false), std::optional<bool> (true));
    EXPECT_EQ (slotOf (rig, 5), bytesOf (*other));
    EXPECT_EQ (slotOf (rig, 5, true), bytesOf (*layout));
    rig.link->sendToOutputs (
        juce::MidiMessage (RuviProtocol::kReloadFromFlash.data(), (int) RuviProtocol::kReloadFromFlash.size(), 0.0));
    rig.settle();
    EXPECT_EQ (slotOf (rig, 5), bytesOf (*layout));
}

TEST (MidiSysexInterfaceTransfer, AWholePullDeliversTheSlotByteForByte)
{
    DeviceLinkRig rig;
    ASSERT_TRUE (rig.connect());
    const auto layout = makeFullLayout (0xfeedfacecafef00dull);
    const auto expected = bytesOf (*layout);
    // Writes a layout straight into slot 12, pulls it, and expects exactly one transfer recorded
    // as a raw layout from slot 12 with identical bytes.
    rig.device->withDevice ([&expected] (SimulatedRuviTouch& d)
                            { std::copy (expected.begin(), expected.end(), d.slot (12).begin()); });

    rig.pull (12);
    ASSERT_EQ (rig.files.size(), 1u);
    EXPECT_EQ (rig.files[0].first, (halvane::TransferInfo{halvane::TransferInfo::LayoutRaw, 12}));
    EXPECT_EQ (rig.files[0].second, expected);

    // And what the program pushes, it pulls back unchanged.
    const auto pushed = makeFullLayout (42);
    ASSERT_EQ (rig.push (3, false, *pushed), std::optional<bool> (true));
    rig.pull (3);
    ASSERT_EQ (rig.files.size(), 2u);
    EXPECT_EQ (rig.files[1].second, bytesOf (*pushed));
}

// A device that says Wait at packet 2 and never resumes suspends the send with no time-out; only
// the device going away ends it, as a failure.
TEST (MidiSysexInterfaceTransfer, ASendSuspendedByWaitEndsAsFailedWhenTheDeviceGoes)
{
    DeviceLinkRig rig;
    ASSERT_TRUE (rig.connect());
    rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave.waitAt = 2; }); // and never resumes
    const auto layout = makeFullLayout (7);
    ASSERT_TRUE (rig.startPush (9, false, *layout));
    ASSERT_TRUE (rig.runUntil ([&rig] { return packetsTaken (rig) >= 3; }, 1000));

    // Suspended: no time-out ends it.
    rig.runUntil ([] { return false; }, 2000);
    // Two idle seconds leave the result empty and the manager still sending.
    EXPECT_FALSE (rig.pushResult->has_value());
    EXPECT_TRUE (rig.link->getFileTransferMgr()->isSending());

    // Unplug plus one poll closes the ports, which reports the push as failed and stops the
    // manager.
    rig.device->unplug();
    rig.poll();
    EXPECT_EQ (*rig.pushResult, std::optional<bool> (false));
    EXPECT_FALSE (rig.link->getFileTransferMgr()->isSending());

    // The next push works once the device is back.
    rig.device->plug();
    // Misbehaviour cleared before reconnecting so the second push to slot 9 runs clean.
    rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave = {}; });
    ASSERT_TRUE (rig.connect());
    EXPECT_EQ (rig.push (9, false, *layout), std::optional<bool> (true));
    EXPECT_EQ (slotOf (rig, 9), bytesOf (*layout));
}

TEST (MidiSysexInterfaceTransfer, ADeviceBackUnderNewIdentifiersWithinOnePollIsReopened)
{
    DeviceLinkRig rig;
    ASSERT_TRUE (rig.connect());
    rig.owner.log.clear();

    // The device returns under new identifiers before any poll saw it gone: one poll must report
    // the disconnect, close the old ports and open the new ones, and a handshake and push then
    // work on them.
    rig.device->plug ("ruvi-in-2", "ruvi-out-2"); // out and back before the next tick
    rig.poll();
    EXPECT_EQ (rig.owner.log.front(), "listener 0");
    EXPECT_EQ (rig.ports.openInputs(), std::vector<juce::String>{"ruvi-in-2"});
    EXPECT_EQ (rig.ports.openOutputs(), std::vector<juce::String>{"ruvi-out-2"});

    ASSERT_TRUE (rig.connect());
    EXPECT_TRUE (rig.owner.connected);
    const auto layout = makeFullLayout (99);
    EXPECT_EQ (rig.push (0, false, *layout), std::optional<bool> (true));
    EXPECT_EQ (slotOf (rig, 0), bytesOf (*layout));
}

TEST (MidiSysexInterfaceTransfer, EveryFaultEndsWithTheLayoutOrAReportedFailureAndTheNextPushWorks)
{
    using Misbehaviour = SimulatedRuviTouch::Misbehaviour;
    enum class Action
    {
        none,
        unplugWhileSuspended,    // once the device said Wait, same identifiers, between two polls
        unplugAndReplug,         // same identifiers, between two polls
        replugWithNewIdentifiers // within one poll
    };
    struct Row
    {
        const char* what;
        std::function<void (Misbehaviour&)> misbehave;
        Action action;
        std::optional<bool> succeeds; // none: either outcome is fine, as long as it is a true one
    };
    // Each row injects one fault into a push to slot 6 and requires a real outcome: success with
    // the new layout in the slot, or failure with the slot unchanged, followed by a clean push.
    const std::vector<Row> rows{
        {"nothing wrong", [] (Misbehaviour&) {}, Action::none, true},
        {"dropped header acknowledgement",
         [] (Misbehaviour& m) { m.dropHeaderAcknowledgement = true; },
         Action::none,
         false},
        {"dropped acknowledgement", [] (Misbehaviour& m) { m.dropAcknowledgementOf = 2; }, Action::none, false},
        {"duplicated acknowledgement", [] (Misbehaviour& m) { m.duplicateAcknowledgementOf = 1; }, Action::none, {}},
        {"two resends",
         [] (Misbehaviour& m)
         {
             m.resendRequestsFor = 1;
             m.resendRequestCount = 2;
         },
         Action::none,
         true},
        {"wait, then resumed",
         [] (Misbehaviour& m)
         {
             m.waitAt = 1;
             m.resumeAfterMs = 300;
         },
         Action::none,
         true},
        {"wait, then unplugged", [] (Misbehaviour& m) { m.waitAt = 1; }, Action::unplugWhileSuspended, false},
        {"cancelled by the device", [] (Misbehaviour& m) { m.cancelAt = 2; }, Action::none, false},
        {"slow replies", [] (Misbehaviour& m) { m.replyDelayMs = 20; }, Action::none, true},
        {"unplugged mid-send", [] (Misbehaviour&) {}, Action::unplugAndReplug, false},
        {"new identifiers mid-send", [] (Misbehaviour&) {}, Action::replugWithNewIdentifiers, false},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.what);
        DeviceLinkRig rig;
        ASSERT_TRUE (rig.connect());
        const auto before = slotOf (rig, 6);
        const auto layout = makeFullLayout (0xabcdef);
        rig.device->withDevice ([&row] (SimulatedRuviTouch& d) { row.misbehave (d.misbehave); });

        ASSERT_TRUE (rig.startPush (6, false, *layout));
        // With at least four packets of data, faults at packets 1 and 2 and an unplug two packets
        // in all land before the send ends.
        ASSERT_GE (rig.compressed.size(), 4 * SimulatedRuviTouch::kPacketData); // room for faults mid-send
        if (row.action == Action::unplugWhileSuspended)
        {
            // Waits until two packets are taken, past the wait at packet 1, then idles 500 ms so
            // any time-out would have ended the send had suspension allowed one.
            ASSERT_TRUE (rig.runUntil ([&rig] { return packetsTaken (rig) >= 2; }, 2000));
            rig.runUntil ([] { return false; }, 500); // long past every time-out: still suspended
            ASSERT_FALSE (rig.pushResult->has_value());
            rig.device->unplug();
            rig.poll();
            rig.device->plug();
        }
        else if (row.action != Action::none)
        {
            // Unplugs two packets past the current count, so the send is under way when the device
            // goes.
            rig.device->unplugAfterPackets (packetsTaken (rig) + 2);
            ASSERT_TRUE (rig.runUntil ([&rig] { return !rig.device->isPlugged(); }, 2000));
            // Same identifiers: a poll in between closes the ports before the device returns; new
            // identifiers: no poll, so the next one must notice the swap.
            if (row.action == Action::unplugAndReplug)
            {
                rig.poll();
                rig.device->plug();
            }
            else
            {
                rig.device->plug ("ruvi-in-7", "ruvi-out-7");
            }
        }
        // Ten seconds is far beyond every reply delay and wait used in the rows.
        rig.runUntil ([&rig] { return rig.pushResult->has_value(); }, 10000, true);
        rig.settle();

        ASSERT_TRUE (rig.pushResult->has_value());
        if (row.succeeds.has_value())
        {
            EXPECT_EQ (**rig.pushResult, *row.succeeds);
        }
        const auto after = slotOf (rig, 6);
        // True means the slot must hold the new layout.
        if (**rig.pushResult)
        {
            EXPECT_EQ (after, bytesOf (*layout));
        }
        else
        {
            EXPECT_EQ (after, before); // a failed send leaves the slot alone
        }

        // Whatever happened, the next push goes through.
        rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave = {}; });
        ASSERT_TRUE (rig.connect());
        const auto next = makeFullLayout (0x5eed);
        EXPECT_EQ (rig.push (6, false, *next), std::optional<bool> (true));
        EXPECT_EQ (slotOf (rig, 6), bytesOf (*next));
    }
}
