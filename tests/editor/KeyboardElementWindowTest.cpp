// Keyboards driven by real mouse events through a window's peer, under the test command's display.
#include "editor/IsoKeyboardElement.h"

#include "editor/KeyboardCanvas.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

/** The canvas (840 x 480) in a window, with a text box under it that can hold the keyboard focus. */
struct KeyboardWindow : KeyboardCanvas
{
    KeyboardWindow()
    {
        content.setSize (840, 520);
        content.addAndMakeVisible (pad);
        pad.setBounds (0, 0, 840, 480);
        content.addAndMakeVisible (textBox);
        textBox.setBounds (0, 490, 200, 24);
        window.setUsingNativeTitleBar (true);
        window.setContentNonOwned (&content, true);
        window.setTopLeftPosition (10, 10);
        window.setVisible (true);
        // The window system may report the window's final size a little later.
        for (int i = 0; i < 50 && !peerHasContentSize(); ++i)
            testsupport::pumpMessageLoop (20);
    }

    bool peerHasContentSize() const
    {
        auto* peer = window.getPeer();
        return peer != nullptr && peer->getBounds().getWidth() >= content.getWidth() &&
               peer->getBounds().getHeight() >= content.getHeight();
    }

    ~KeyboardWindow() { window.clearContentComponent(); }

    /** The pixel point of the canvas at the centre of a pad cell. */
    juce::Point<float> cellCentre (int x, int y) const
    {
        return pad.convertRectPadUnitsToBounds ({x, y, 1, 1}).getCentre().toFloat();
    }

    /** Sends one mouse event at a point of the canvas, with the given buttons held. */
    void mouse (juce::Point<float> canvasPoint, juce::ModifierKeys buttons)
    {
        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);
        const auto inPeer = peer->getComponent().getLocalPoint (&pad, canvasPoint);
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                inPeer,
                                buttons,
                                juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation,
                                time += 20);
    }

    /** Press at one point, drag through the steps to the end point, release. */
    void drag (juce::Point<float> from, juce::Point<float> to, int steps = 4)
    {
        const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
        mouse (from, {});
        mouse (from, left);
        for (int i = 1; i <= steps; ++i)
            mouse (from + (to - from) * ((float) i / (float) steps), left);
        mouse (to, {});
    }

    juce::Component content;
    juce::TextEditor textBox;
    juce::DocumentWindow window{"Keyboards", juce::Colours::black, juce::DocumentWindow::allButtons};
    testsupport::FakeNativeDialogs dialogs;
    juce::int64 time = juce::Time::currentTimeMillis();
};
} // namespace

TEST (KeyboardElementWindow, PressingAKeySelectsAndDragsTheWholeKeyboard)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    KeyboardWindow scene;
    ASSERT_TRUE (scene.peerHasContentSize());
    auto* grid = scene.addKeyboard (ElementType::IsoKeyboard, {10, 4, 12, 12}, 4, 4);
    auto* button = scene.addElement (ElementType::ButtonNote, {30, 20, 3, 3});
    ASSERT_NE (grid, nullptr);
    ASSERT_NE (button, nullptr);
    ASSERT_EQ (scene.pad.getSelection().getFirst(), button);

    const auto from = scene.cellCentre (15, 9); // inside the key of column 1, row 1
    ASSERT_EQ (scene.pad.getComponentAt (from.roundToInt()), keysOf (*grid)[4]);
    scene.drag (from, from + juce::Point<float> (40.0f, 20.0f)); // 2 units right, 1 down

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
    ASSERT_TRUE (scene.peerHasContentSize());
    auto* grid = scene.addKeyboard (ElementType::IsoKeyboard, {10, 4, 12, 12}, 4, 4);
    ASSERT_NE (grid, nullptr);
    scene.undo().beginNewTransaction();

    // The right border (its 5 pixel zone), dragged 4 units to the right.
    const auto edge = scene.pad.convertRectPadUnitsToBounds ({10, 4, 12, 12});
    const juce::Point<float> from ((float) edge.getRight() - 2.0f, (float) edge.getCentreY());
    {
        HeldModifiers shift (juce::ModifierKeys::shiftModifier);
        scene.drag (from, from + juce::Point<float> (80.0f, 0.0f));
    }
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 15, 12));
    EXPECT_EQ (KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (keyboardAttributesOf (*grid)), 5);
    EXPECT_FALSE (scene.pad.getOutline().isVisible());

    // Without Shift, the same drag adds a column of keys.
    scene.undo().beginNewTransaction();
    scene.undo().undo();
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 12, 12));
    EXPECT_EQ (KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (keyboardAttributesOf (*grid)), 4);
    scene.drag (from, from + juce::Point<float> (80.0f, 0.0f));
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 16, 12));
    EXPECT_EQ (keysOf (*grid).size(), 12u);
}

TEST (KeyboardElementWindow, ARebuildLeavesTheKeyboardFocusWhereItIs)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    KeyboardWindow scene;
    ASSERT_TRUE (scene.peerHasContentSize());
    auto* piano = scene.addKeyboard (ElementType::ChromaKeyboard, {0, 0, 21, 10}, 3, 10);
    ASSERT_NE (piano, nullptr);

    scene.window.toFront (true);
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
