/*
 * Tests the toolbar that sits above the pad canvas. The bar needs the PadLayout it edits and the
 * SideInfoPanel that shows help. Button clicks and the first slot notification arrive through the
 * JUCE message loop, so each check runs pump() first. The tests cover the slot selector's
 * numbering, the undo, redo and delete actions on the pad, the push and pull callbacks, button
 * names, help texts and narrow layouts.
 */
#include "app/ToolCreationBar.h"
#include "editor/PadLayout.h"
#include "resources/HelperText.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
// triggerClick and the selector's start-up notification are delivered asynchronously, so the
// message loop runs for 20 ms to let them reach their handlers.
void pump()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}
} // namespace

TEST (ToolCreationBar, TheSlotSelectorStartsAtLayoutFiveAndPassesSlotsFromZero)
{
    SideInfoPanel help;
    PadLayout pad (help);
    ToolCreationBar bar (pad, help);
    std::vector<int> slots;
    bar.setSlotAction ([&slots] (int slot) { slots.push_back (slot); });

    auto& selector = bar.getSlotSelector();
    // Items use ids 1 to 16, but the slot action gets the id minus one. The start id 5 arrives as
    // slot 4, and selecting 16 then 1 adds 15 and 0.
    ASSERT_EQ (selector.getNumItems(), 16);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (selector.getItemId (i), i + 1);
        EXPECT_EQ (selector.getItemText (i), "Layout " + juce::String (i + 1));
    }
    EXPECT_EQ (selector.getSelectedId(), 5);
    EXPECT_TRUE (slots.empty()) << "the start slot arrives asynchronously";
    pump();
    EXPECT_EQ (slots, std::vector<int> ({4}));

    selector.setSelectedId (16, juce::sendNotificationSync);
    selector.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (slots, std::vector<int> ({4, 15, 0}));
}

TEST (ToolCreationBar, UndoRedoAndDeleteActOnTheCanvasAndPushAndPullOnTheirActions)
{
    SideInfoPanel help;
    PadLayout pad (help);
    pad.setSize (700, 400);
    ToolCreationBar bar (pad, help);
    bar.setBounds (0, 0, 700, 50);

    int pushes = 0, pulls = 0;
    // This click happens before any push action is set. It must do nothing, and it is not counted
    // later: only the one click after setPushAction makes pushes 1.
    bar.getPushButton().triggerClick();
    pump(); // no action yet: nothing happens
    bar.setPushAction ([&pushes] { ++pushes; });
    bar.setPullAction ([&pulls] { ++pulls; });
    bar.getPushButton().triggerClick();
    bar.getPullButton().triggerClick();
    bar.getPullButton().triggerClick();
    pump();
    EXPECT_EQ (pushes, 1);
    EXPECT_EQ (pulls, 2);

    ASSERT_TRUE (pad.createElementAtLocation ({10, 10}, ElementType::Key));
    ASSERT_EQ (pad.getElements().size(), 1);
    // The transaction is closed after the creation, so the undo click removes exactly that element
    // and redo restores it.
    pad.getUndoManager().beginNewTransaction();

    bar.getUndoButton().triggerClick();
    pump();
    EXPECT_EQ (pad.getElements().size(), 0);
    bar.getRedoButton().triggerClick();
    pump();
    ASSERT_EQ (pad.getElements().size(), 1);

    // Delete acts only on the selected element, so the element is selected first.
    pad.selectElement (pad.getElements()[0]);
    bar.getDeleteButton().triggerClick();
    pump();
    EXPECT_EQ (pad.getElements().size(), 0);
}

TEST (ToolCreationBar, NamesItsButtonsCarriesHelpAndGivesTheSelectorNoNegativeWidth)
{
    SideInfoPanel help;
    PadLayout pad (help);
    ToolCreationBar bar (pad, help);

    EXPECT_EQ (bar.getUndoButton().getName(), "undoButton");
    EXPECT_EQ (bar.getRedoButton().getName(), "redoButton");
    EXPECT_EQ (bar.getDeleteButton().getName(), "deleteButton");
    EXPECT_EQ (bar.getPushButton().getName(), "pushButton");
    EXPECT_EQ (bar.getPullButton().getName(), "pullButton");

    const juce::String texts[] = {HelperText::undoButtonHelpText,
                                  HelperText::redoButtonHelpText,
                                  HelperText::deleteButtonHelpText,
                                  HelperText::pushButtonHelpText,
                                  HelperText::pullButtonHelpText,
                                  HelperText::layoutIdSelectorHelpText};
    // The learn interfaces are checked in the same order as the texts array. Each one must point
    // at the same help panel the bar was given.
    const auto& learn = bar.getLearnInterfaces();
    ASSERT_EQ (learn.size(), (int) std::size (texts));
    for (int i = 0; i < learn.size(); ++i)
    {
        EXPECT_EQ (learn[i]->getHelpText(), texts[i]) << i;
        EXPECT_EQ (learn[i]->getSideInfoPanel(), &help) << i;
    }

    bar.setBounds (0, 0, 200, 50);
    // At 200 pixels the other controls use up the width, and the selector is expected to get 0
    // rather than a negative width.
    EXPECT_EQ (bar.getSlotSelector().getWidth(), 0);

    bar.setBounds (0, 0, 700, 50);
    // The main component sets the window colour on the look-and-feel; here the bar gets it itself.
    bar.setColour (juce::ResizableWindow::backgroundColourId, juce::Colour (0xff242428));
    auto image = testsupport::saveSnapshot (bar, "ToolCreationBar");
    EXPECT_EQ (image.getPixelAt (200, 2), juce::Colour (0xff242428));
}
