// The file and device actions from the editor's own buttons, in the whole program against the simulated device.
#include "app/MainComponent.h"
#include "editor/ElementDefaults.h"
#include "editor/PadLayout.h"
#include "model/LayoutInterface.h"
#include "support/FakeNativeDialogs.h"
#include "support/RunningEditor.h"

#include <gtest/gtest.h>

using testsupport::FakeNativeDialogs;
using testsupport::SimulatedRuviTouch;

namespace
{
using testsupport::RunningEditor;

// The same running editor, but with its simulated device built from the version argument given
// here; the test below expects the update-required message once at start.
struct RunningEditorWithNewerDevice : RunningEditor
{
    RunningEditorWithNewerDevice()
        : RunningEditor ({'V', 2, 0, 0})
    {
    }
};
} // namespace

TEST_F (RunningEditor, TheBarsPushPullGoLiveOpenAndSave)
{
    auto& tools = main->getCreationComponent().getToolCreationBar();
    auto& top = main->getTopModeBar();
    // Layout ids are zero-based against the selector's ids: selector id 5 gives layout id 4, and
    // id 3 below gives 2.
    EXPECT_EQ (pad->getLayoutId(), 4) << "Layout 5 at start";
    tools.getSlotSelector().setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (pad->getLayoutId(), 2);

    ASSERT_TRUE (pad->addElementToLayout (ElementDefaults::createElementTree (ElementType::Key, {0, 0, 4, 4})));
    tools.getPushButton().triggerClick();
    // The push is done once the device has counted one flash save; deviceSlot (2) is the slot
    // matching layout id 2.
    ASSERT_TRUE (
        pumpUntil ([this] { return device.withDevice ([] (SimulatedRuviTouch& d) { return d.flashSaves; }) == 1; }));
    EXPECT_EQ (deviceSlot (2), packedLayout());

    // Live mode from the top bar's toggle mirrors the next edit.
    top.getLiveButton().triggerClick();
    // The toggle's state follows asynchronously, so the loop is pumped until it turns on.
    ASSERT_TRUE (pumpUntil ([&top] { return top.getLiveButton().getToggleState(); }));
    EXPECT_TRUE (pad->isLive());
    ASSERT_TRUE (pad->addElementToLayout (ElementDefaults::createElementTree (ElementType::Key, {10, 0, 4, 4})));
    // In live mode adding an element is enough to change the device's slot, with no push.
    ASSERT_TRUE (pumpUntil ([this] { return deviceSlot (2) == packedLayout(); }));
    top.getLiveButton().triggerClick();
    ASSERT_TRUE (pumpUntil ([&top] { return !top.getLiveButton().getToggleState(); }));
    EXPECT_FALSE (pad->isLive());

    // Save as from the top bar, then New, then Open brings it back.
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("ruvizent-editor-actions", "", false);
    ASSERT_TRUE (folder.createDirectory().wasOk());
    // Each queued file answers the next file dialog; saved as "song", it is reopened as
    // "song.rvl", and the name label shows "song" both times.
    dialogs.chosenFiles.push_back (folder.getChildFile ("song"));
    top.getFileButton (TopModeBar::saveAsButton).triggerClick();
    ASSERT_TRUE (pumpUntil ([&top] { return top.getNameLabel().getText() == "song"; }));
    top.getFileButton (TopModeBar::newButton).triggerClick();
    ASSERT_TRUE (pumpUntil ([&top] { return top.getNameLabel().getText() == "New Layout"; }));
    EXPECT_EQ (pad->getElements().size(), 0);
    // An OK answer is queued before the open, as it is again before the pull below.
    dialogs.okCancelAnswers = {true};
    dialogs.chosenFiles.push_back (folder.getChildFile ("song.rvl"));
    top.getFileButton (TopModeBar::openButton).triggerClick();
    ASSERT_TRUE (pumpUntil ([&top] { return top.getNameLabel().getText() == "song"; }));
    EXPECT_EQ (pad->getElements().size(), 2);

    // Pull from the tool bar: the device's slot comes back as a layout without a file.
    tools.getSlotSelector().setSelectedId (3, juce::sendNotificationSync);
    dialogs.okCancelAnswers = {true};
    tools.getPullButton().triggerClick();
    // The pulled layout is named after the selector's id 3 and has an empty path.
    ASSERT_TRUE (pumpUntil ([&top] { return top.getNameLabel().getText() == "LayoutTouch_3"; }));
    EXPECT_TRUE (pad->getLayoutManager().layoutPath.empty());
    EXPECT_EQ (packedLayout(), deviceSlot (2));

    // The whole run of actions must show no message box.
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 0);
    folder.deleteRecursively();
}

TEST_F (RunningEditorWithNewerDevice, TheGateTellsOnceAndKeepsTheLiveToggleOff)
{
    // One message box is already shown by the time the editor is running.
    ASSERT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 1);
    EXPECT_EQ (dialogs.lastCall().title, "Ruvi Zent update required");

    auto& live = main->getTopModeBar().getLiveButton();
    live.triggerClick();
    // The wait's result is not asserted; the count check that follows fails instead if the second
    // message never comes within 2000 ms.
    pumpUntil ([this] { return dialogs.countOf (FakeNativeDialogs::Kind::messageBox) == 2; }, 2000);
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 2);
    // After the refusal the toggle and the canvas both stay out of live mode.
    EXPECT_FALSE (live.getToggleState());
    EXPECT_FALSE (pad->isLive());
}
