// A minimum above its maximum survives being looked at: pulled, selected and pushed back, or opened, selected,
// saved and opened again, the layout keeps its bytes. The whole program against the simulated device.
#include "app/MainComponent.h"
#include "editor/BaseElement.h"
#include "editor/PadLayout.h"
#include "model/LayoutInterface.h"
#include "model/LayoutUtils.h"
#include "model/PressureTuneInterface.h"
#include "model/RuviZentLayoutInterface.h"
#include "support/FullLayoutRecord.h"
#include "support/LayoutTreeFactory.h"
#include "support/RunningEditor.h"

#include <gtest/gtest.h>

using testsupport::SimulatedRuviTouch;

namespace
{
/** Both halves: a key, a fader and the four keyboards, every min/max pair at 100/20 (pressure) and 127/0 (control
    changes), as the device stores it. */
std::vector<std::uint8_t> invertedLayoutBytes()
{
    auto root = testsupport::makeRootTree (6, 4);
    // Held in a std::function so that the lambda can call itself through its own capture while it
    // walks the whole tree.
    std::function<void (juce::ValueTree)> invert = [&invert] (juce::ValueTree node)
    {
        const auto& minKey = PressureTuneInterface::propMinValue.property;
        const auto& maxKey = PressureTuneInterface::propMaxValue.property;
        if (node.hasProperty (minKey) && node.hasProperty (maxKey))
        {
            // Pressure tunes get 100/20 and every other node holding both keys gets 127/0, so
            // every minimum sits above its maximum.
            const auto pressure = node.hasType (PressureTuneInterface::treeIdentifer);
            node.setProperty (minKey, pressure ? 100 : 127, nullptr);
            node.setProperty (maxKey, pressure ? 20 : 0, nullptr);
        }
        for (auto child : node)
            invert (child);
    };
    invert (root);

    // The record made from the tree is converted to a tree and back once more, so the bytes are
    // already in the converter's own form and a faithful round trip must return exactly them.
    auto record = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (testsupport::getLayoutNode (root), *record);
    auto canonical = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (LayoutInterface::createTreeFromDataStruct (*record), *canonical);
    return testsupport::bytesOf (*canonical);
}

struct InvertedMinMax : testsupport::RunningEditor
{
    /** Selects every element of both halves and shows both of its tabs, then lets the timers run. */
    void lookAtEveryElement()
    {
        auto& tabs = main->getCreationComponent().getSettingsPanel();
        for (const auto alt : {false, true})
        {
            // Switches halves only when the half on show is not the wanted one.
            if (pad->isAltLayoutShown() != alt)
                pad->buttonAltClicked();
            for (auto* element : pad->getElements())
            {
                pad->selectElement (element);
                tabs.setCurrentTabIndex (0);
                // A predicate that never holds makes pumpUntil simply run the message loop for the
                // given time, so the panels' timers act after each tab change.
                pumpUntil ([] { return false; }, 5);
                tabs.setCurrentTabIndex (1);
                pumpUntil ([] { return false; }, 5);
            }
        }
        // A longer final run, so that pending timers fire before the checks.
        pumpUntil ([] { return false; }, 600);
    }
};
} // namespace

TEST_F (InvertedMinMax, PullSelectPushSendsBackWhatTheDeviceHeld)
{
    const auto held = invertedLayoutBytes();
    // Slot 4 of the simulated device holds the inverted bytes before the pull.
    device.withDevice ([&held] (SimulatedRuviTouch& d) { std::copy (held.begin(), held.end(), d.slot (4).begin()); });

    auto& tools = main->getCreationComponent().getToolCreationBar();
    tools.getPullButton().triggerClick();
    // The pull is complete once the name label shows the received layout's name.
    ASSERT_TRUE (pumpUntil ([this] { return main->getTopModeBar().getNameLabel().getText() == "LayoutTouch_5"; }));
    ASSERT_EQ (packedLayout(), held);

    lookAtEveryElement();
    // Looking alone must leave nothing unsaved and no undo step.
    EXPECT_FALSE (pad->getLayoutManager().layoutNeedSave);
    EXPECT_FALSE (pad->getUndoManager().canUndo());

    tools.getPushButton().triggerClick();
    // Waits for exactly one flash save on the device, then compares slot 4 byte for byte.
    ASSERT_TRUE (
        pumpUntil ([this] { return device.withDevice ([] (SimulatedRuviTouch& d) { return d.flashSaves; }) == 1; }));
    EXPECT_EQ (deviceSlot (4), held);
}

TEST_F (InvertedMinMax, OpenSelectSaveReopenKeepsTheFile)
{
    const auto held = invertedLayoutBytes();
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("ruvizent-inverted", "", false);
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto file = folder.getChildFile ("inverted.rvl");
    // The same bytes as a file: the record wrapped in a layout file tree and written as XML into a
    // fresh temporary folder.
    const auto record = packed::fromBytes<Layout> (held.data());
    const auto root =
        RuviZentLayoutInterface::createTreeFromDataStruct ("inverted", LayoutUtils::createRuviZentVersion(), {record});
    ASSERT_TRUE (root.createXml()->writeTo (file));

    ASSERT_TRUE (pad->loadLayoutFile (file));
    lookAtEveryElement();
    EXPECT_FALSE (pad->getLayoutManager().layoutNeedSave);
    EXPECT_FALSE (pad->getUndoManager().canUndo());

    // Saving over the file and opening it again must give back the held bytes without showing a
    // message box.
    pad->buttonSaveClicked();
    ASSERT_TRUE (pad->loadLayoutFile (file));
    EXPECT_EQ (packedLayout(), held);
    EXPECT_EQ (dialogs.countOf (testsupport::FakeNativeDialogs::Kind::messageBox), 0);
    folder.deleteRecursively();
}
