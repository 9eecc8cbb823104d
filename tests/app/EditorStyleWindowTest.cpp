#include "app/MainComponent.h"
#include "editor/PadLayout.h"
#include "model/KeyboardInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleInterface.h"
#include "support/EditorInWindow.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
/** The running editor in a window of its own, tall enough for the style column, driven through the window's peer. */
struct EditorStyleWindow : testsupport::EditorInWindow
{
    EditorStyleWindow()
        : EditorInWindow ({1000, 960})
    {
    }

    bool ctrlZ() { return key ('z', juce::ModifierKeys::commandModifier, 'z'); }

    /** Ends the current undo step as the canvas's 500 ms timer does. */
    void waitForUndoStep() { testsupport::closeUndoStep (*window->getPadLayout()); }
};

juce::ValueTree propertiesOf (const juce::ValueTree& style)
{
    return StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
}

/** How many pixels differ between two images of one size. */
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++count;
    return count;
}
} // namespace

TEST_F (EditorStyleWindow, PickingAKeyAndAColourRestylesTheDrumPadAndCtrlZRestoresIt)
{
    auto& editor = window->getCreationComponent();
    auto& pad = *window->getPadLayout();
    auto& tabs = editor.getSettingsPanel();
    auto& palette = editor.getComposePanel();

    // Drop a drum pad from the palette.
    auto* button = palette.findButton ("Drumpad");
    ASSERT_NE (button, nullptr);
    palette.getViewport().setViewPosition (0, juce::jmax (0, button->getBottom() - palette.getViewport().getHeight()));
    pump();
    const auto target = juce::Point<int> ((int) std::round (10 * pad.getSizeUnitWidth()),
                                          (int) std::round ((24 - 16) * pad.getSizeUnitHeight()));
    drag (*button, pad, target);
    ASSERT_EQ (pad.getElements().size(), 1);
    waitForUndoStep();

    // Select it, then open "STYLE".
    auto* element = pad.getElements()[0];
    click (*element, {5, 5});
    auto keyboard = element->getElementTree();
    ASSERT_TRUE (keyboard.hasType (KeyboardInterface::getTreeIdentifier()));
    EXPECT_EQ (tabs.getShownMidiPanel(), &tabs.drumpadKeyboardMidiPanel);
    click (*tabs.getTabbedButtonBar().getTabButton (1));
    ASSERT_EQ (tabs.getCurrentTabIndex(), 1);
    auto& panel = tabs.drumpadKeyboardAppearancePanel;
    ASSERT_EQ (tabs.getShownAppearancePanel(), &panel);
    ASSERT_TRUE (panel.isShowing());

    // Pick degree V (the pads of E), then a colour in the picker.
    auto* cell = panel.degreeSelector.findCell (4);
    ASSERT_NE (cell, nullptr);
    panel.getViewport().setViewPosition (0, 0);
    click (*cell);
    EXPECT_EQ (panel.degreeSelector.getSelectedDegrees(), std::vector<DegreeNoteSelector::ScaleDegree> ({4}));
    const auto style = KeyboardInterface::getTreeChromaNoteStyles (keyboard, 4);
    const auto otherStyle = KeyboardInterface::getTreeChromaNoteStyles (keyboard, 0).createCopy();
    const auto styleBefore = style.createCopy();
    const auto canvasBefore = pad.createComponentSnapshot (pad.getLocalBounds());

    auto* selected = panel.getSelectedRow();
    ASSERT_NE (selected, nullptr);
    ASSERT_TRUE (panel.stylePanel.isOnShownPage (selected));
    const auto key = selected->getPropertyHolder()->getProperty();
    auto& picker = panel.getPicker();
    panel.getViewport().setViewPosition (0, juce::jmax (0, picker.getY() - 20));
    pump();
    ASSERT_TRUE (picker.isShowing());
    click (picker, picker.getLocalBounds().getCentre() + juce::Point<int> (0, 20));
    waitForUndoStep();

    EXPECT_FALSE (style.isEquivalentTo (styleBefore)) << "the chosen key's style took the colour";
    EXPECT_NE (propertiesOf (style)[key], propertiesOf (styleBefore)[key]);
    EXPECT_TRUE (KeyboardInterface::getTreeChromaNoteStyles (keyboard, 0).isEquivalentTo (otherStyle));
    // The keyboard redraws its LEDs on its next tick.
    auto canvasAfter = pad.createComponentSnapshot (pad.getLocalBounds());
    for (int i = 0; i < 100 && differingPixels (canvasBefore, canvasAfter) == 0; ++i)
    {
        pump (10);
        canvasAfter = pad.createComponentSnapshot (pad.getLocalBounds());
    }
    EXPECT_GT (differingPixels (canvasBefore, canvasAfter), 0) << "the LED preview shows the new colour";
    testsupport::saveSnapshot (*window, "editor-with-selected-drumpad-style");

    // Back on the canvas (a click on the element), Ctrl+Z takes the colour back, in the tree and on the canvas.
    click (*element, {5, 5});
    EXPECT_TRUE (pad.hasKeyboardFocus (false));
    EXPECT_TRUE (ctrlZ());
    EXPECT_TRUE (style.isEquivalentTo (styleBefore));
    EXPECT_EQ (pad.getElements().size(), 1) << "the drop is a step of its own";
    mouseAt (picker, {5, 5}); // where the pointer was for the first picture
    pump (400);               // the keyboard redraws its LEDs on its next tick
    const auto canvasUndone = pad.createComponentSnapshot (pad.getLocalBounds());
    EXPECT_EQ (differingPixels (canvasBefore, canvasUndone), 0);
}
