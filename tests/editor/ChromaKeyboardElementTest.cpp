/*
 * Tests ChromaKeyboardElement, a piano-style keyboard placed on a KeyboardCanvas, through its
 * geometry, its keys and the pad that hosts it. Each test adds a keyboard with a rectangle in pad
 * units and a key width and height, 3 and 10 here, which keyWidthOf and keyHeightOf read back from
 * the attributes tree. It then checks which resizes are accepted, how many keys are built, where
 * they are drawn and which component a point hits. Keys are ordered by pitch from C, so in the
 * first octave index i of keysOf is pitch class i.
 */
#include "editor/ChromaKeyboardElement.h"

#include "editor/KeyboardCanvas.h"
#include "editor/KeyboardKeys.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

int keyWidthOf (BaseElement& keyboard)
{
    return (int) KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (keyboardAttributesOf (keyboard));
}

int keyHeightOf (BaseElement& keyboard)
{
    return (int) KeyboardAttributesInterface::propKeyHeight.getValueIntFromTree (keyboardAttributesOf (keyboard));
}

bool isBlack (int pitchClass)
{
    // Counting C as 0, these are C#, D#, F#, G# and A#.
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}
} // namespace

TEST (ChromaKeyboardElement, APianoFromCGrowsByWholeWhiteKeysAtTheDraggedEdge)
{
    KeyboardCanvas canvas;
    // At 21 wide with keys of 3, there are 7 white keys.
    auto* piano = canvas.addKeyboard (ElementType::ChromaKeyboard, {10, 2, 21, 10}, 3, 10);
    ASSERT_NE (piano, nullptr);
    ASSERT_EQ (keysOf (*piano).size(), 12u) << "7 white keys from C";

    // The left edge dragged 3 units further left (4 would not give a whole key more).
    EXPECT_TRUE (piano->trySetRectangleUnits ({7, 2, 24, 10}));
    // 7 + 24 = 10 + 21 = 31.
    EXPECT_EQ (geometryOf (*piano), Rect (7, 2, 24, 10)) << "the right edge stays";
    EXPECT_EQ (keysOf (*piano).size(), 14u) << "8 white keys: C to the next C, with C#";
    EXPECT_EQ (shownKeyRectangles (*piano)[0], Rect (7, 2, 3, 10)) << "still starting on C at the new left edge";

    // A right edge at 33 is not a whole key beyond 31 (that would be 34), so the resize is refused
    // and the geometry kept.
    EXPECT_FALSE (piano->trySetRectangleUnits ({7, 2, 26, 10}));
    EXPECT_EQ (geometryOf (*piano), Rect (7, 2, 24, 10));

    // A piano's keys always span its full height.
    EXPECT_TRUE (piano->trySetRectangleUnits ({7, 2, 24, 12}));
    EXPECT_EQ (geometryOf (*piano), Rect (7, 2, 24, 12));
    EXPECT_EQ (keyHeightOf (*piano), 12);
    // The shown rectangles update only after the rebuild tick, so the test fires it by hand.
    piano->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (shownKeyRectangles (*piano)[0], Rect (7, 2, 3, 12));
}

TEST (ChromaKeyboardElement, AShiftResizeSpreadsTheSizeOverTheWhiteKeysInOneUndoStep)
{
    KeyboardCanvas canvas;
    auto* piano = canvas.addKeyboard (ElementType::ChromaKeyboard, {0, 0, 21, 10}, 3, 10);
    ASSERT_NE (piano, nullptr);

    // Opens a transaction so the shift resize can be undone as one step.
    canvas.undo().beginNewTransaction();
    {
        // Shift is held only for the lifetime of this block.
        HeldModifiers shift (juce::ModifierKeys::shiftModifier);
        EXPECT_TRUE (piano->trySetRectangleUnits ({0, 0, 30, 12}));
    }
    // 30 over 7 white keys gives 4 whole units per key, so the width becomes 28 and the key count
    // stays 12.
    EXPECT_EQ (geometryOf (*piano), Rect (0, 0, 28, 12)) << "7 white keys of 4";
    EXPECT_EQ (keyWidthOf (*piano), 4);
    EXPECT_EQ (keyHeightOf (*piano), 12);
    EXPECT_EQ (keysOf (*piano).size(), 12u);

    // Closes the resize transaction before undoing it.
    canvas.undo().beginNewTransaction();
    canvas.undo().undo();
    EXPECT_EQ (geometryOf (*piano), Rect (0, 0, 21, 10));
    EXPECT_EQ (keyWidthOf (*piano), 3);
    EXPECT_EQ (keyHeightOf (*piano), 10);
}

TEST (ChromaKeyboardElement, BlackKeysLieAboveTheWhiteKeys)
{
    KeyboardCanvas canvas;
    auto* piano = canvas.addKeyboard (ElementType::ChromaKeyboard, {0, 0, 21, 10}, 3, 10);
    ASSERT_NE (piano, nullptr);
    const auto keys = keysOf (*piano);
    ASSERT_EQ (keys.size(), 12u);

    // Start values lie beyond any child index, so the first key seen replaces them.
    int lowestBlack = 1000, highestWhite = -1;
    for (size_t i = 0; i < keys.size(); ++i)
    {
        // A higher child index lies above in z-order.
        const auto order = piano->getIndexOfChildComponent (keys[i]);
        if (isBlack ((int) i))
            lowestBlack = std::min (lowestBlack, order);
        else
            highestWhite = std::max (highestWhite, order);
    }
    EXPECT_GT (lowestBlack, highestWhite);
    EXPECT_EQ (piano->getIndexOfChildComponent (&piano->getResizer()), piano->getNumChildComponents() - 1)
        << "the border stays on top of the keys";

    // C# covers the top of C and D: its centre is hit as the black key.
    EXPECT_EQ (shownKeyRectangles (*piano)[1], Rect (1, 6, 3, 4));
    // The centre of pad cell (2, 8) lies inside both the C and the C# rectangles.
    const auto centre = canvas.pad.convertRectPadUnitsToBounds ({2, 8, 1, 1}).getCentre();
    EXPECT_EQ (canvas.pad.getComponentAt (centre), keys[1]);
}

TEST (ChromaKeyboardElement, AKeyCutAwayAtTheRightEdgeIsNeitherDrawnNorHit)
{
    KeyboardCanvas canvas;
    // 16 wide with keys of 3: 6 white keys, C to A; the A# that follows A starts at the right edge.
    auto* piano = canvas.addKeyboard (ElementType::ChromaKeyboard, {0, 0, 16, 10}, 3, 10);
    ASSERT_NE (piano, nullptr);
    const auto keys = keysOf (*piano);
    // C to A# makes 11 keys.
    ASSERT_EQ (keys.size(), 11u);

    // A# starts at the right edge, so it is left 0 wide.
    EXPECT_EQ (keys[10]->getRectangleUnits().getWidth(), 0);
    EXPECT_FALSE (keys[10]->isVisible());
    EXPECT_EQ (shownKeyRectangles (*piano).size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE (keys[(size_t) i]->isVisible()) << "key " << i;

    // Right at the keyboard's right edge, below the black keys, lies the A key's last column.
    const auto lastCell = canvas.pad.convertRectPadUnitsToBounds ({15, 2, 1, 1}).getCentre();
    // Column 15 is the sixteenth and last one, which belongs to A.
    EXPECT_EQ (canvas.pad.getComponentAt (lastCell), keys[9]);
}
