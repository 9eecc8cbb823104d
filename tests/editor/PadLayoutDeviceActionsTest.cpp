// Push, pull, live mode and the version gate of the canvas, end to end through the device link and the port layer
// against the simulated Ruvi Touch, on the rig's fake clock.
#include "device/RuviProtocol.h"
#include "editor/PadLayout.h"
#include "model/LayoutUtils.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutLinkRig.h"

#include <gtest/gtest.h>

#include <algorithm>

using Bytes = std::vector<std::uint8_t>;
using testsupport::FakeNativeDialogs;
using testsupport::PadLayoutLinkRig;
using testsupport::SimulatedRuviTouch;

namespace
{
// The protocol's fixed save and reload messages, copied into byte vectors so they compare directly
// with entries of the captured wire.
const Bytes saveToFlash (RuviProtocol::kSaveToFlash.begin(), RuviProtocol::kSaveToFlash.end());
const Bytes reloadFromFlash (RuviProtocol::kReloadFromFlash.begin(), RuviProtocol::kReloadFromFlash.end());

// Matches the fixed leading bytes of a File Dump header; m[2] is not checked, and anything of five
// bytes or fewer is rejected.
bool isFileHeader (const Bytes& m)
{
    return m.size() > 5 && m[0] == 0xf0 && m[1] == 0x7e && m[3] == 0x07 && m[4] == 0x01;
}

/** The name of a File Dump header: the bytes after type and length, up to F7. */
std::string headerName (const Bytes& m)
{
    // Expects a message of at least 15 bytes and drops the trailing F7, so for a push to slot 4
    // this yields "LYTC04".
    return std::string (m.begin() + 14, m.end() - 1);
}

// Counts wire entries equal to message byte for byte; a longer message that merely contains it
// does not count.
int countOf (const std::vector<Bytes>& wire, const Bytes& message)
{
    return (int) std::count (wire.begin(), wire.end(), message);
}

// Number of File Dump headers on the wire, which equals the number of files started.
int headers (const std::vector<Bytes>& wire)
{
    return (int) std::count_if (wire.begin(), wire.end(), isFileHeader);
}

// Starts from the editor's own data version object and overwrites all four parts; minor and patch
// default to 0, so makeVersion ('V', 2) means V 2.0.0.
Version makeVersion (std::uint8_t prefix, std::uint8_t major, std::uint8_t minor = 0, std::uint8_t patch = 0)
{
    auto version = LayoutUtils::createRuviDataVersion();
    version.setPrefix (prefix);
    version.setMajor (major);
    version.setMinor (minor);
    version.setPatch (patch);
    return version;
}

/** A few elements of different kinds on the shown half. */
void addSomeElements (testsupport::PadLayoutRig& canvas)
{
    // Three kinds at separate places, so the packed layout differs from an empty one and from a
    // single key.
    ASSERT_TRUE (canvas.add (ElementType::Key, {0, 0, 4, 4}));
    ASSERT_TRUE (canvas.add (ElementType::Fader1D, {10, 0, 2, 8}));
    ASSERT_TRUE (canvas.add (ElementType::ChromaKeyboard, {0, 12, 24, 6}));
}

// Reads one counter of the simulated device, given as a pointer to member such as
// &SimulatedRuviTouch::flashSaves, through withDevice, whose return value is passed back.
template<typename Field>
auto deviceCounter (PadLayoutLinkRig& rig, Field field)
{
    return rig.link.device->withDevice ([field] (SimulatedRuviTouch& d) { return d.*field; });
}
} // namespace

TEST (PadLayoutDeviceActions, APushSelectsTheSlotSendsTheNamedFileAndStoresItAfterTheLastAcknowledgement)
{
    // One single-digit and one two-digit slot, so the two-digit file name is checked as well as
    // the zero-padded one.
    for (const int slot : {4, 12})
    {
        SCOPED_TRACE (slot);
        FakeNativeDialogs dialogs;
        PadLayoutLinkRig rig;
        addSomeElements (rig.canvas);
        // Selects the slot the push goes to; clearWire then drops earlier traffic so wire[0] is
        // the first message of the push.
        rig.pad.layoutIdChanged (slot);
        rig.clearWire();

        rig.pad.buttonPushClicked();
        // The send runs on the rig's fake clock, so right after the click it is still in progress;
        // sendLayout returning false shows the overlap is refused.
        ASSERT_TRUE (rig.pad.isSendInProgress());
        // A second press while the first runs sends nothing.
        EXPECT_FALSE (rig.pad.sendLayout (false, true));
        rig.pad.buttonPushClicked();

        // finishSend drives the clock until the transfer is over and reports whether it ended.
        ASSERT_TRUE (rig.finishSend());
        const auto wire = rig.wire();
        ASSERT_GE (wire.size(), 7u);
        // Bank select MSB 0, LSB 1, then a program change on channel 1 whose program is twice the
        // slot: slot 4 gives 8, slot 12 gives 24.
        EXPECT_EQ (wire[0], (Bytes{0xb0, 0x00, 0x7f}));
        EXPECT_EQ (wire[1], (Bytes{0xb0, 0x20, 0x01}));
        EXPECT_EQ (wire[2], (Bytes{0xc0, (std::uint8_t) (slot * 2)}));
        ASSERT_TRUE (isFileHeader (wire[3]));
        EXPECT_EQ (headerName (wire[3]), slot == 4 ? "LYTC04" : "LYTC12");
        EXPECT_EQ (headers (wire), 1) << "one file for two presses";
        // The end of file, then the save, and only once.
        EXPECT_EQ (wire[wire.size() - 2], (Bytes{0xf0, 0x7e, 0x01, 0x7b, 0x00, 0xf7}));
        EXPECT_EQ (wire.back(), saveToFlash);
        EXPECT_EQ (countOf (wire, saveToFlash), 1);

        // deviceSlot reads what the device plays in that slot; with true it reads the stored copy,
        // so both must equal the packed canvas after a push.
        const auto expected = rig.packedLayout();
        EXPECT_EQ (rig.deviceSlot ((std::size_t) slot), expected);
        EXPECT_EQ (rig.deviceSlot ((std::size_t) slot, true), expected);
        // A successful push shows no dialog at all.
        EXPECT_EQ (dialogs.getCalls().size(), 0u);
    }
}

TEST (PadLayoutDeviceActions, APullBringsTheSameLayoutBackNamedAfterTheSlotAndWithoutAFile)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    addSomeElements (rig.canvas);
    // A fourth element, so the pulled layout has to restore the full count of four.
    ASSERT_TRUE (rig.canvas.add (ElementType::ButtonNote, {30, 0, 2, 2}));
    rig.pad.layoutIdChanged (4);
    rig.pad.buttonPushClicked();
    ASSERT_TRUE (rig.finishSend());
    const auto pushed = rig.packedLayout();
    const auto elements = rig.pad.getElements().size();

    // The layout was saved to a file and changed since; a pull must not let Save write over that file later.
    const juce::TemporaryFile temporary (".rvl");
    ASSERT_TRUE (rig.pad.getLayoutManager().saveLayout (temporary.getFile().getFullPathName().toStdString()));
    const auto fileBefore = temporary.getFile().loadFileAsString();
    ASSERT_TRUE (rig.canvas.add (ElementType::Key, {36, 20, 2, 2}));
    ASSERT_NE (rig.packedLayout(), pushed);
    // The canvas has unsaved changes, so the pull asks first; this answers yes so the received
    // layout replaces it.
    dialogs.okCancelAnswers = {true};

    std::string shownName;
    rig.pad.setUpdateLayoutNameCb ([&shownName] (const std::string& name) { shownName = name; });
    rig.clearWire();
    rig.pad.buttonPullClicked();
    const auto request = RuviProtocol::makeLayoutPullRequest (4);
    // layoutsDelivered counts layouts handed to the canvas; waits on the fake clock up to 5000 ms
    // for the pull to complete.
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.layoutsDelivered == 1; }, 5000));

    // The first message out is the pull request for slot 4.
    EXPECT_EQ (rig.wire().front(), Bytes (request.begin(), request.end()));
    EXPECT_EQ (rig.packedLayout(), pushed);
    EXPECT_EQ (rig.pad.getElements().size(), elements);
    // Slots are zero-based in code but shown one-based: slot 4 is named LayoutTouch_5.
    EXPECT_EQ (shownName, "LayoutTouch_5");
    // The pulled layout has no file, so a later Save cannot write over the file saved above.
    EXPECT_TRUE (rig.pad.getLayoutManager().layoutPath.empty());

    // Save now asks where to put the device's layout; cancelling leaves the old file as it was.
    rig.pad.buttonSaveClicked();
    // No file has been chosen in the fake dialogs, so the save chooser comes back cancelled and
    // nothing is written.
    ASSERT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::saveFile), 1);
    EXPECT_EQ (temporary.getFile().loadFileAsString(), fileBefore);
}

TEST (PadLayoutDeviceActions, APullOfTheLastSlotAsksForLyt15AndNamesTheLayoutAfterSlot16)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    std::string shownName;
    rig.pad.setUpdateLayoutNameCb ([&shownName] (const std::string& name) { shownName = name; });
    rig.pad.layoutIdChanged (15);
    rig.pad.buttonPushClicked();
    ASSERT_TRUE (rig.finishSend());
    rig.clearWire();
    rig.pad.buttonPullClicked();
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.layoutsDelivered == 1; }, 5000));
    const auto wire = rig.wire();
    ASSERT_FALSE (wire.empty());
    // Bytes 10 to 15 of the request carry the requested name; the last slot, 15, is asked for as
    // "LYT_15" and named LayoutTouch_16.
    EXPECT_EQ (std::string (wire[0].begin() + 10, wire[0].begin() + 16), "LYT_15");
    EXPECT_EQ (shownName, "LayoutTouch_16");
}

TEST (PadLayoutDeviceActions, AReceivedLayoutAsksAboutUnsavedChangesAndCancelKeepsTheOpenOne)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    addSomeElements (rig.canvas);
    const auto before = rig.pad.getLayoutManager().getRootTree().toXmlString();
    // Answering no to the unsaved-changes question must leave the tree and the three elements
    // untouched.
    dialogs.okCancelAnswers = {false};
    rig.pad.buttonPullClicked();
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.layoutsDelivered == 1; }, 5000));
    ASSERT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::okCancel), 1);
    EXPECT_EQ (dialogs.lastCall().title, PadLayout::kUnsavedChangesTitle);
    EXPECT_EQ (dialogs.lastCall().message, "Do you want to still open new layout?");
    EXPECT_EQ (rig.pad.getLayoutManager().getRootTree().toXmlString(), before);
    EXPECT_EQ (rig.pad.getElements().size(), 3);
}

TEST (PadLayoutDeviceActions, LiveModeMirrorsEditsEvery150MsUntil500MsAfterTheLastAndThenLetsTheDeviceGo)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    rig.pad.layoutIdChanged (4);
    // Edits made while the canvas starts up are more than 500 ms old after 600 ms, so they cause
    // no live re-sends of their own.
    rig.advance (600); // the canvas's own start-up edits are long over
    // Counts files the simulated device has taken in; live sends raise it without any flash save.
    const auto stored = [&rig] { return deviceCounter (rig, &SimulatedRuviTouch::filesStored); };

    // Switching on sends the layout within 150 ms, even without an edit.
    const auto start = rig.link.now.load();
    ASSERT_TRUE (rig.pad.buttonLiveMode (true));
    ASSERT_TRUE (rig.advanceUntil ([&] { return stored() == 1; }, 1000));
    const auto firstHeaderAt = rig.link.now.load();
    // The allowance is one 150 ms tick plus 100 ms for the transfer.
    EXPECT_LE (firstHeaderAt - start, 150u + 100u); // one tick plus the transfer
    EXPECT_EQ (rig.deviceSlot (4), rig.packedLayout());

    // An edit reaches the device within one tick and the transfer.
    rig.advance (700);
    // After 700 ms the re-sends from switching on have stopped, so this count must hold through
    // the next quiet 700 ms.
    const auto quietCount = stored();
    rig.advance (700);
    EXPECT_EQ (stored(), quietCount) << "no edit, no send";
    const auto editAt = rig.link.now.load();
    ASSERT_TRUE (rig.canvas.add (ElementType::Key, {20, 20, 2, 2}));
    // Waits until the device plays the edited layout, at most 1000 ms of fake time.
    ASSERT_TRUE (rig.advanceUntil ([&] { return rig.deviceSlot (4) == rig.packedLayout(); }, 1000));
    EXPECT_LE (rig.link.now.load() - editAt, 150u + 100u);

    // Re-sends go on while edits are recent and stop 500 ms after the last one.
    rig.advance (700);
    // 700 ms is past the 500 ms window after the edit, so no further file may arrive in the next
    // 1500 ms.
    const auto settled = stored();
    rig.advance (1500);
    EXPECT_EQ (stored(), settled);

    // The device plays what it is sent, it stores nothing.
    EXPECT_EQ (deviceCounter (rig, &SimulatedRuviTouch::flashSaves), 0);

    // Halves switch on channel 16.
    rig.clearWire();
    // The same bank select and program change as a push, but on channel 16; with slot 4 the other
    // half is program 9, and switching back gives 8.
    rig.pad.buttonAltClicked();
    auto wire = rig.wire();
    ASSERT_GE (wire.size(), 3u);
    EXPECT_EQ (wire[0], (Bytes{0xbf, 0x00, 0x7f}));
    EXPECT_EQ (wire[1], (Bytes{0xbf, 0x20, 0x01}));
    EXPECT_EQ (wire[2], (Bytes{0xcf, 9}));
    // Lets the live send caused by the switch end before the wire is cleared for the second
    // switch.
    rig.finishSend();
    rig.clearWire();
    rig.pad.buttonAltClicked();
    wire = rig.wire();
    ASSERT_GE (wire.size(), 3u);
    EXPECT_EQ (wire[2], (Bytes{0xcf, 8}));
    rig.advance (1000);

    // Off: the device goes back to its stored layouts, once.
    rig.clearWire();
    ASSERT_TRUE (rig.pad.buttonLiveMode (false));
    rig.advance (1000);
    wire = rig.wire();
    // Turning live mode off sends exactly one message, the reload, and no file.
    EXPECT_EQ (wire, std::vector<Bytes>{reloadFromFlash});
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
}

TEST (PadLayoutDeviceActions, APushDuringALiveResendFollowsItAndStoresTheLayout)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    rig.pad.layoutIdChanged (4);
    ASSERT_TRUE (rig.pad.buttonLiveMode (true));
    ASSERT_TRUE (rig.canvas.add (ElementType::ChromaKeyboard, {0, 0, 24, 6}));
    // Waits until a live re-send is running so the push below lands in the middle of it.
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.pad.isSendInProgress(); }, 1000));

    rig.pad.buttonPushClicked();
    rig.pad.buttonPushClicked(); // pressed twice: still one push
    // The push waits for the live send to end, then sends and stores; exactly one flash save
    // proves the second click was dropped.
    ASSERT_TRUE (rig.advanceUntil (
        [&rig] { return deviceCounter (rig, &SimulatedRuviTouch::flashSaves) == 1 && !rig.pad.isSendInProgress(); },
        1000));
    EXPECT_EQ (rig.deviceSlot (4, true), rig.packedLayout());
    ASSERT_TRUE (rig.pad.buttonLiveMode (false));
    rig.advance (1000);
    // Leaving live mode afterwards adds no second flash save.
    EXPECT_EQ (deviceCounter (rig, &SimulatedRuviTouch::flashSaves), 1);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
}

TEST (PadLayoutDeviceActions, HalfSwitchesOutsideLiveModeSendNothing)
{
    PadLayoutLinkRig rig;
    // With live mode off the half switch sends no bank or program change.
    rig.pad.buttonAltClicked();
    rig.advance (300);
    EXPECT_TRUE (rig.wire().empty());
}

TEST (PadLayoutDeviceActions, TheVersionGateNamesWhatToUpdateAndRefusesLivePushAndPull)
{
    struct Case
    {
        Version version;
        // When title is null the version reply must not close the gate and no box may appear.
        const char* title; // nullptr: the gate stays open
    };
    const Case cases[] = {
        {makeVersion ('V', 2), "Ruvi Zent update required"},
        {makeVersion ('V', 0, 9, 9), "Ruvi Touch update required"},
        {makeVersion ('D', 1), "Ruvi Zent / Pad developement version"},
        {makeVersion ('V', 1, 7, 3), nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title != nullptr ? c.title : "open");
        FakeNativeDialogs dialogs;
        PadLayoutLinkRig rig;

        // receiveRuviDataVersionCB returns true exactly when it closes the gate and shows the box.
        EXPECT_EQ (rig.pad.receiveRuviDataVersionCB (c.version), c.title != nullptr);
        if (c.title == nullptr)
        {
            EXPECT_EQ (dialogs.getCalls().size(), 0u);
            EXPECT_TRUE (rig.pad.buttonLiveMode (true));
            continue;
        }
        ASSERT_EQ (dialogs.getCalls().size(), 1u);
        EXPECT_EQ (dialogs.lastCall().kind, FakeNativeDialogs::Kind::messageBox);
        EXPECT_EQ (dialogs.lastCall().title, c.title);
        EXPECT_EQ (dialogs.lastCall().message, "Sending layout and Live mode are disabled");

        rig.clearWire();
        // While the gate is closed live mode refuses to start and isLive stays false.
        EXPECT_FALSE (rig.pad.buttonLiveMode (true));
        EXPECT_FALSE (rig.pad.isLive());
        rig.pad.buttonPushClicked();
        rig.pad.buttonPullClicked();
        rig.advance (500);
        EXPECT_TRUE (rig.wire().empty());
        // One box from the gate plus one each for the refused live, push and pull clicks: 1 + 3 =
        // 4.
        EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 4) << "one box per refused click";

        // The next version reply opens it again.
        EXPECT_FALSE (rig.pad.receiveRuviDataVersionCB (makeVersion ('V', 1)));
        EXPECT_TRUE (rig.pad.buttonLiveMode (true));
    }
}

TEST (PadLayoutDeviceActions, TheVersionGateClosingEndsLiveModeWithOneBox)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    std::vector<bool> toggle;
    rig.pad.setLiveModeChangedCb ([&toggle] (bool on) { toggle.push_back (on); });
    ASSERT_TRUE (rig.pad.buttonLiveMode (true));
    // 200 ms lets the first live send get going before the gate closes.
    rig.advance (200);

    rig.clearWire();
    // Closing the gate while live switches live mode off and reports false once through the
    // callback.
    EXPECT_TRUE (rig.pad.receiveRuviDataVersionCB (makeVersion ('V', 2)));
    EXPECT_FALSE (rig.pad.isLive());
    EXPECT_EQ (toggle, std::vector<bool>{false});

    // Edits go on; no re-send, no further box.
    ASSERT_TRUE (rig.canvas.add (ElementType::Key, {0, 0, 2, 2}));
    rig.advance (1500);
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 1);
    const auto wire = rig.wire();
    EXPECT_EQ (headers (wire), 0);
    // The device is told once to reload its stored layouts; no file header follows, however long
    // the edits go on.
    EXPECT_EQ (countOf (wire, reloadFromFlash), 1) << "the device leaves live mode";
}

TEST (PadLayoutDeviceActions, EveryFaultOfTheLinkEndsWithTheLayoutOnTheDeviceOrABoxAndTheNextPushWorks)
{
    struct Case
    {
        const char* what;
        std::function<void (PadLayoutLinkRig&)> misbehave;
        // Whether the second push still ends with the wanted layout on the device, both played and
        // stored.
        bool arrives;
    };
    const Case cases[] = {
        {"dropped acknowledgement",
         [] (PadLayoutLinkRig& r)
         { r.link.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave.dropAcknowledgementOf = 2; }); },
         false},
        {"dropped header acknowledgement",
         [] (PadLayoutLinkRig& r)
         { r.link.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave.dropHeaderAcknowledgement = true; }); },
         false},
        {"corrupted packet asked again twice",
         [] (PadLayoutLinkRig& r)
         {
             r.link.device->withDevice (
                 [] (SimulatedRuviTouch& d)
                 {
                     // The device asks for packet 1 again twice; the push has to answer both
                     // requests and still complete.
                     d.misbehave.resendRequestsFor = 1;
                     d.misbehave.resendRequestCount = 2;
                 });
         },
         true},
        {"cancelled by the device",
         [] (PadLayoutLinkRig& r)
         { r.link.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave.cancelAt = 1; }); },
         false},
        {"unplugged mid-push", [] (PadLayoutLinkRig& r) { r.link.device->unplugAfterPackets (3); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        FakeNativeDialogs dialogs;
        PadLayoutLinkRig rig;
        // A first, clean push puts a known layout in slot 4, the old layout that failed pushes
        // must leave in place.
        rig.pad.layoutIdChanged (4);
        ASSERT_TRUE (rig.canvas.add (ElementType::Key, {30, 20, 2, 2}));
        rig.pad.buttonPushClicked();
        ASSERT_TRUE (rig.finishSend());
        const auto old = rig.deviceSlot (4);
        ASSERT_EQ (old, rig.packedLayout());

        addSomeElements (rig.canvas);
        const auto wanted = rig.packedLayout();
        ASSERT_NE (wanted, old);
        // Each fault is set only now, after the clean push and the further edits, so it hits just
        // the second push.
        c.misbehave (rig);
        rig.pad.buttonPushClicked();
        ASSERT_TRUE (rig.finishSend());

        if (c.arrives)
        {
            EXPECT_EQ (rig.deviceSlot (4), wanted);
            EXPECT_EQ (rig.deviceSlot (4, true), wanted);
            EXPECT_EQ (dialogs.getCalls().size(), 0u);
            continue;
        }
        ASSERT_EQ (dialogs.getCalls().size(), 1u) << "the user is told";
        EXPECT_EQ (dialogs.lastCall().title, PadLayout::kSendFailedTitle);
        // The box names the slot one-based: slot 4 is Layout 5.
        EXPECT_TRUE (dialogs.lastCall().message.contains ("Layout 5"));
        // An unplugged device cannot be read, so the played copy is only compared while it stays
        // plugged; the stored copy is always compared.
        if (rig.link.device->isPlugged())
        {
            EXPECT_EQ (rig.deviceSlot (4), old);
        }
        EXPECT_EQ (rig.deviceSlot (4, true), old) << "nothing half-sent was stored";

        // Back to a well-behaved, connected device: the next push works.
        rig.link.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave = {}; });
        if (!rig.link.device->isPlugged())
        {
            rig.link.device->plug();
            ASSERT_TRUE (rig.link.connect());
        }
        rig.pad.buttonPushClicked();
        ASSERT_TRUE (rig.finishSend());
        EXPECT_EQ (rig.deviceSlot (4), wanted);
        EXPECT_EQ (rig.deviceSlot (4, true), wanted);
        // Still the one box from the failed push; the successful retry adds none.
        EXPECT_EQ (dialogs.getCalls().size(), 1u);
    }
}

TEST (PadLayoutDeviceActions, AFailedLiveResendStaysSilent)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    // Every header acknowledgement is dropped, so each live send fails, yet live sends show no
    // box.
    rig.link.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave.dropHeaderAcknowledgement = true; });
    ASSERT_TRUE (rig.pad.buttonLiveMode (true));
    rig.advance (1000);
    EXPECT_GE (headers (rig.wire()), 1);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
}

TEST (PadLayoutDeviceActions, WithoutADeviceLinkNothingIsSentAndAPushSaysSo)
{
    FakeNativeDialogs dialogs;
    testsupport::PadLayoutRig canvas;
    ASSERT_TRUE (canvas.add (ElementType::Key, {0, 0, 4, 4}));
    // With no device link set, sendLayout returns false and shows nothing; only the Push button
    // reports the failure.
    EXPECT_FALSE (canvas.pad.sendLayout (false, false));
    EXPECT_EQ (dialogs.getCalls().size(), 0u) << "a live re-send is silent";
    canvas.pad.buttonPushClicked();
    EXPECT_FALSE (canvas.pad.isSendInProgress());
    ASSERT_EQ (dialogs.getCalls().size(), 1u);
    EXPECT_EQ (dialogs.lastCall().title, PadLayout::kSendFailedTitle);
    canvas.pad.buttonPullClicked();
    // Without a link live mode still switches on and off and returns true both times.
    EXPECT_TRUE (canvas.pad.buttonLiveMode (true));
    EXPECT_TRUE (canvas.pad.buttonLiveMode (false));
}

TEST (PadLayoutDeviceActions, ACanvasClosedMidPushEndsTheSendAndTheDeviceLeavesLiveMode)
{
    testsupport::DeviceLinkRig link;
    ASSERT_TRUE (link.connect());
    FakeNativeDialogs dialogs;
    {
        // The canvas lives only in this scope, so the push is still running when it is destroyed.
        testsupport::PadLayoutRig canvas;
        canvas.pad.setMidiSysexInterface (link.link.get());
        ASSERT_TRUE (canvas.add (ElementType::ChromaKeyboard, {0, 0, 24, 6}));
        canvas.pad.buttonPushClicked();
        ASSERT_TRUE (link.link->getFileTransferMgr()->isSending());
    }
    // Destroying the canvas must stop the transfer at once, since it reads the canvas's file.
    EXPECT_FALSE (link.link->getFileTransferMgr()->isSending()) << "no send reads the gone canvas's file";
    // Runs the link for 300 ms with a predicate that is never met, only to let any queued messages
    // go out.
    link.runUntil ([] { return false; }, 300);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
    // The canvas's teardown takes the device out of live mode exactly once and nothing is stored
    // to flash.
    EXPECT_EQ (link.deviceReceived (reloadFromFlash), 1);
    EXPECT_EQ (link.device->withDevice ([] (SimulatedRuviTouch& d) { return d.flashSaves; }), 0);
}
