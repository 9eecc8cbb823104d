/*
 * Checks how an IsoKeyboardElement answers trySetRectangleUnits on a shared KeyboardCanvas. A
 * plain resize keeps the key size and accepts only rectangles that hold a different whole number
 * of keys. A Shift resize keeps the key count, changes the key size and lands in one undo step
 * with the geometry. The shown keys stop at KeyboardKeys::kMaxKeys, both for hit tests and for
 * drawing. The two helpers read the key size back from the keyboard's KeyboardAttributes node.
 */
#include "editor/IsoKeyboardElement.h"

#include "editor/KeyboardCanvas.h"
#include "editor/KeyboardKeys.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

int keyWidthOf (BaseElement& keyboard)
{
    // Reads the stored attribute rather than a shown key, so it reports the key size even when no
    // key exists.
    return (int) KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (keyboardAttributesOf (keyboard));
}

int keyHeightOf (BaseElement& keyboard)
{
    return (int) KeyboardAttributesInterface::propKeyHeight.getValueIntFromTree (keyboardAttributesOf (keyboard));
}
} // namespace

TEST (IsoKeyboardElement, APlainResizeSnapsToWholeKeys)
{
    KeyboardCanvas canvas;
    // A 12 x 12 rectangle with 4 x 4 keys holds 3 columns by 3 rows, which gives the 9 keys.
    auto* grid = canvas.addKeyboard (ElementType::IsoKeyboard, {10, 4, 12, 12}, 4, 4);
    ASSERT_NE (grid, nullptr);
    ASSERT_EQ (keysOf (*grid).size(), 9u);

    // Whole columns are 14 / 4 = 3, as before, so the request is refused and the geometry stays
    // put.
    EXPECT_FALSE (grid->trySetRectangleUnits ({10, 4, 14, 12})) << "14 wide holds no more whole keys than 12";
    EXPECT_TRUE (canvas.pad.getOutline().isVisible()) << "a refused resize shows the grey outline";
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 12, 12));

    // 16 / 4 = 4 columns, so the request is kept as given and the grid becomes 4 x 3 = 12 keys.
    EXPECT_TRUE (grid->trySetRectangleUnits ({10, 4, 16, 12}));
    EXPECT_FALSE (canvas.pad.getOutline().isVisible());
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 16, 12));
    EXPECT_EQ (keysOf (*grid).size(), 12u);
    EXPECT_EQ (keyWidthOf (*grid), 4);

    // The left and bottom edges dragged out by 5: the top-right corner stays, one more column and row.
    EXPECT_TRUE (grid->trySetRectangleUnits ({5, 0, 21, 16}));
    // Width 21 / 4 gives 5 columns of 20, and height 16 gives 4 rows. Right edge 26 - 20 = 6 and
    // top 16 - 16 = 0, so 5 x 4 = 20 keys.
    EXPECT_EQ (geometryOf (*grid), Rect (6, 0, 20, 16));
    EXPECT_EQ (keysOf (*grid).size(), 20u);

    // A move keeps the rectangle as it is.
    EXPECT_TRUE (grid->trySetRectangleUnits ({7, 1, 20, 16}));
    EXPECT_EQ (geometryOf (*grid), Rect (7, 1, 20, 16));
}

TEST (IsoKeyboardElement, AShiftResizeChangesTheKeySizeInOneUndoStep)
{
    KeyboardCanvas canvas;
    auto* grid = canvas.addKeyboard (ElementType::IsoKeyboard, {10, 4, 12, 12}, 4, 4);
    ASSERT_NE (grid, nullptr);

    // Opens a fresh transaction, so the single undo below reverts only the Shift resize.
    canvas.undo().beginNewTransaction();
    {
        // Holds Shift only for this block; the destructor restores the earlier modifiers.
        HeldModifiers shift (juce::ModifierKeys::shiftModifier);
        // The 3 columns are kept: 16 / 3 gives 5 units per key, so the width is 15. The height is
        // unchanged, so the key height stays 4.
        EXPECT_TRUE (grid->trySetRectangleUnits ({10, 4, 16, 12}));
    }
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 15, 12)) << "3 columns of 5";
    EXPECT_EQ (keyWidthOf (*grid), 5);
    EXPECT_EQ (keyHeightOf (*grid), 4);
    EXPECT_EQ (keysOf (*grid).size(), 9u);
    // Key rectangles follow the attribute only after a rebuild tick. Key 1 then starts at 10 + 5 =
    // 15.
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (shownKeyRectangles (*grid)[1], Rect (15, 4, 5, 4));

    canvas.undo().beginNewTransaction();
    // One undo restores both the geometry and the key width, because they were written in the same
    // transaction.
    canvas.undo().undo();
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 12, 12));
    EXPECT_EQ (keyWidthOf (*grid), 4) << "the key size and the geometry are one undo step";
    EXPECT_EQ (shownKeyRectangles (*grid)[1], Rect (14, 4, 4, 4));

    // Too small for one unit per key, and a keyboard without key size, are refused.
    HeldModifiers shift (juce::ModifierKeys::shiftModifier);
    // 2 units cannot give 3 columns at least one unit each.
    EXPECT_FALSE (grid->trySetRectangleUnits ({10, 4, 2, 12}));
    setKeyboardAttribute (*grid, KeyboardAttributesInterface::propKeyWidth, 0);
    // After the zero width is written without undo, a tick rebuilds the keys, and none are laid
    // out.
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_TRUE (keysOf (*grid).empty()) << "no key size, no keys";
    EXPECT_FALSE (grid->trySetRectangleUnits ({10, 4, 16, 16}));
    // Clears Shift by hand, so the next request is a plain resize. The outer HeldModifiers still
    // restores at scope end.
    juce::ModifierKeys::currentModifiers = {};
    EXPECT_FALSE (grid->trySetRectangleUnits ({10, 4, 16, 16}));
    // None of the refused requests moved the stored geometry.
    EXPECT_EQ (geometryOf (*grid), Rect (10, 4, 12, 12));
}

TEST (IsoKeyboardElement, AKeyboardOfMoreThan256KeysShowsTheFirst256Only)
{
    KeyboardCanvas canvas;
    // With a key size of 1 across the whole 42 x 24 pad, every cell would be a key.
    auto* grid = canvas.addKeyboard (ElementType::IsoKeyboard, {0, 0, 42, 24}, 1, 1);
    ASSERT_NE (grid, nullptr);

    // 42 x 24 keys would be 1008; key numbers are bytes, so 256 keys exist: rows 0 to 5 and 4 keys of row 6.
    const auto rectangles = shownKeyRectangles (*grid);
    ASSERT_EQ (rectangles.size(), (size_t) KeyboardKeys::kMaxKeys);
    for (size_t i = 0; i < rectangles.size(); ++i)
        EXPECT_EQ (rectangles[i], Rect ((int) i % 42, (int) i / 42, 1, 1)) << "key " << i;

    // A cell above them holds no key: it is the keyboard itself that is hit, and nothing is drawn there.
    const auto cellCentre = canvas.pad.convertRectPadUnitsToBounds ({20, 15, 1, 1}).getCentre();
    // Row 15 lies above the last shown key, so the hit falls through to the keyboard component.
    EXPECT_EQ (canvas.pad.getComponentAt (cellCentre), grid);
    const auto keyCentre = canvas.pad.convertRectPadUnitsToBounds ({20, 3, 1, 1}).getCentre();
    // Key 3 * 42 + 20 = 146 is below the 256-key limit, so it is a shown key and takes the hit.
    EXPECT_EQ (canvas.pad.getComponentAt (keyCentre), keysOf (*grid)[3 * 42 + 20]);

    const auto image = canvas.pad.createComponentSnapshot (canvas.pad.getLocalBounds());
    // The uncovered cell is drawn in the pad's background colour, while the key cell is not.
    EXPECT_EQ (image.getPixelAt (cellCentre.x, cellCentre.y), canvas.pad.getPadBackgroundColour());
    EXPECT_NE (image.getPixelAt (keyCentre.x, keyCentre.y), canvas.pad.getPadBackgroundColour());
}
