// Keyboards driven by real mouse events through a window's peer, under the test command's display.
#include "editor/IsoKeyboardElement.h"

#include "editor/KeyboardCanvas.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

/** The canvas (840 x 480) in a window of its own, with a text box over its top-right corner that can hold the
    keyboard focus. */
struct KeyboardWindow : KeyboardCanvas
{
    KeyboardWindow()
    {
        content.setSize (840, 480);
        content.addAndMakeVisible (pad);
        pad.setBounds (0, 0, 840, 480);
        content.addAndMakeVisible (textBox);
        textBox.setBounds (620, 4, 200, 24);
        window = std::make_unique<testsupport::MouseWindow> (content, "Keyboards");
        // Clear of the display's pointer (its centre): windows of other tests coming and going under the pointer
        // would otherwise send this one enter and move events of the real pointer in the middle of a drag.
        content.setTopLeftPosition (10, 10);
    }

    /** The pixel point of the canvas at the centre of a pad cell. */
    juce::Point<int> cellCentre (int x, int y) const
    {
        return pad.convertRectPadUnitsToBounds ({x, y, 1, 1}).getCentre();
    }

    /** Press at one point, drag through the steps to the end point, release; canvas pixels. */
    void drag (juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys modifiers = {}, int steps = 4)
    {
        window->press (from, modifiers);
        for (int i = 1; i <= steps; ++i)
            window->drag (from + (to - from) * i / steps, modifiers);
        window->release (to, modifiers);
    }

    juce::Component content;
    juce::TextEditor textBox;
    testsupport::FakeNativeDialogs dialogs;
    std::unique_ptr<testsupport::MouseWindow> window;
};
} // namespace

TEST (KeyboardElementWindow, PressingAKeySelectsAndDragsTheWholeKeyboard)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    KeyboardWindow scene;
    auto* grid = scene.addKeyboard (ElementType::IsoKeyboard, {10, 4, 12, 12}, 4, 4);
    auto* button = scene.addElement (ElementType::ButtonNote, {30, 20, 3, 3});
    ASSERT_NE (grid, nullptr);
    ASSERT_NE (button, nullptr);
    ASSERT_EQ (scene.pad.getSelection().getFirst(), button);

    const auto from = scene.cellCentre (15, 9); // inside the key of column 1, row 1
    ASSERT_EQ (scene.pad.getComponentAt (from), keysOf (*grid)[4]);
    scene.drag (from, from + juce::Point<int> (40, 20)); // 2 units right, 1 down

    EXPECT_EQ (scene.pad.getSelection().size(), 1);
    EXPECT_EQ (scene.pad.getSelection().getFirst(), grid);
    EXPECT_EQ (geometryOf (*grid), Rect (12, 3, 12, 12));
    EXPECT_EQ (shownKeyRectangles (*grid)[4], Rect (16, 7, 4, 4));
}

TEST (KeyboardElementWindow, ShiftDraggingTheBorderResizesTheKeysInOneUndoStep)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    KeyboardWindow scene;
    auto* grid = scene.addKeyboard (ElementType::IsoKeyboard, {10, 4, 12, 12}, 4, 4);
    ASSERT_NE (grid, nullptr);
    scene.undo().beginNewTransaction();

    // The right border (its 5 pixel zone), dragged 4 units to the right.
    const auto edge = scene.pad.convertRectPadUnitsToBounds ({10, 4, 12, 12});
    const juce::Point<int> from (edge.getRight() - 2, edge.getCentreY());
    scene.drag (from, from + juce::Point<int> (80, 0), juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 15, 12));
    EXPECT_EQ (KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (keyboardAttributesOf (*grid)), 5);
    EXPECT_FALSE (scene.pad.getOutline().isVisible());

    // Without Shift, the same drag adds a column of keys.
    scene.undo().beginNewTransaction();
    scene.undo().undo();
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 12, 12));
    EXPECT_EQ (KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (keyboardAttributesOf (*grid)), 4);
    scene.drag (from, from + juce::Point<int> (80, 0));
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 16, 12));
    EXPECT_EQ (keysOf (*grid).size(), 12u);
}

TEST (KeyboardElementWindow, ARebuildLeavesTheKeyboardFocusWhereItIs)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    KeyboardWindow scene;
    auto* piano = scene.addKeyboard (ElementType::ChromaKeyboard, {0, 0, 21, 10}, 3, 10);
    ASSERT_NE (piano, nullptr);

    scene.content.toFront (true);
    for (int i = 0; i < 50 && !scene.textBox.hasKeyboardFocus (false); ++i)
    {
        scene.textBox.grabKeyboardFocus();
        testsupport::pumpMessageLoop (20);
    }
    ASSERT_TRUE (scene.textBox.hasKeyboardFocus (false)) << "the window manager gave the window no focus";

    // A settings panel edits a note style while the user types in a text box.
    piano->keyboardChanged();
    piano->timerCallback (KeyboardElement::kRebuildTickTimerId);
    piano->populateKey();
    // Checked at once: focus moves synchronously, and other windows on the display cannot interfere yet.
    EXPECT_TRUE (scene.textBox.hasKeyboardFocus (false));
}
