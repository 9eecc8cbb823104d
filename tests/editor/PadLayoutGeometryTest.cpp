/*
 * Checks the pad's 42 x 24 unit geometry: pixel to unit conversion with y counted from the bottom,
 * clamping or clipping rectangles into the pad, the position check that allows touching edges but
 * not overlaps, the largest rectangle ElementFactory proposes for a drop at a grid corner, and
 * palette drag and drop creating that rectangle. Each test builds its own PadLayoutRig, adds
 * elements through it and reads back rectangles in units; tests that add elements hold a
 * FakeNativeDialogs to record any box.
 */
#include "editor/ElementFactory.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"

#include <gtest/gtest.h>

using testsupport::PadLayoutRig;

namespace
{
using R = juce::Rectangle<int>;
} // namespace

TEST (PadLayoutGeometry, ConvertsBetweenPixelsAndPadUnits)
{
    // The default rig is 840 x 480 pixels, so each unit is 20 pixels square.
    PadLayoutRig rig; // 20 x 20 pixels per unit
    auto& pad = rig.pad;
    EXPECT_DOUBLE_EQ (pad.getSizeUnitWidth(), 20.0);
    EXPECT_DOUBLE_EQ (pad.getSizeUnitHeight(), 20.0);

    // Grid corners, y from the bottom; halves round away from zero.
    EXPECT_EQ (pad.convertBoundsToPadUnits ({0, 0}), juce::Point<int> (0, 24));
    // Pixel (10, 10) is half a unit from the top-left corner on both axes; 0.5 rounds to 1, giving
    // x 1 and y 24 - 1 = 23.
    EXPECT_EQ (pad.convertBoundsToPadUnits ({10, 10}), juce::Point<int> (1, 23));
    // 9 / 20 = 0.45 rounds to 0 and 29 / 20 = 1.45 rounds to 1, so y is 24 - 1 = 23.
    EXPECT_EQ (pad.convertBoundsToPadUnits ({9, 29}), juce::Point<int> (0, 23));
    EXPECT_EQ (pad.convertBoundsToPadUnits ({840, 480}), juce::Point<int> (42, 0));

    // x 5 * 20 = 100, width 11 * 20 = 220, and the top edge sits at (24 - 5 - 11) * 20 = 160
    // pixels.
    EXPECT_EQ (pad.convertRectPadUnitsToBounds ({5, 5, 11, 11}), R (100, 160, 220, 220));
    EXPECT_EQ (pad.convertRectPadUnitsToBounds ({0, 0, 42, 24}), R (0, 0, 840, 480));
    EXPECT_EQ (pad.convertBoundsToRectPadUnits ({100, 160, 220, 220}), R (5, 5, 11, 11));
    // Edges off by under half a unit snap back: x 109 / 20 = 5.45 becomes 5 and width 212 / 20 =
    // 10.6 becomes 11.
    EXPECT_EQ (pad.convertBoundsToRectPadUnits ({109, 151, 212, 229}), R (5, 5, 11, 11));

    // A canvas whose units are not whole pixels: corners are truncated.
    PadLayoutRig odd (1000, 600); // 23.81 x 25 pixels
    // The left corner 23.81 truncates to 23 and the right corner 47.62 to 47, so the width is 24;
    // the top edge is (24 - 1 - 1) * 25 = 550.
    EXPECT_EQ (odd.pad.convertRectPadUnitsToBounds ({1, 1, 1, 1}), R (23, 550, 24, 25));
    EXPECT_EQ (odd.pad.convertBoundsToRectPadUnits ({23, 550, 24, 25}), R (1, 1, 1, 1));
}

TEST (PadLayoutGeometry, ConstrainsRectanglesIntoThePad)
{
    struct Case
    {
        R in;
        // True moves the rectangle inside at its size where it fits; false clips it to the pad.
        bool keepSize;
        R out;
    };
    // Moving {-3, 20, 5, 6} gives x 0 and y 24 - 6 = 18, while clipping it keeps columns 0 to 1
    // and rows 20 to 23, so {0, 20, 2, 4}; a rectangle wholly outside clips to an empty one at the
    // far corner.
    for (const auto& c : {Case{{-3, 20, 5, 6}, true, {0, 18, 5, 6}},
                          Case{{40, -2, 5, 3}, true, {37, 0, 5, 3}},
                          Case{{3, 3, 50, 30}, true, {0, 0, 42, 24}},
                          Case{{-3, 20, 5, 6}, false, {0, 20, 2, 4}},
                          Case{{40, -2, 5, 3}, false, {40, 0, 2, 1}},
                          Case{{45, 30, 2, 2}, false, {42, 24, 0, 0}},
                          Case{{1, 2, 3, 4}, false, {1, 2, 3, 4}}})
    {
        auto r = c.in;
        // Static, and changes the rectangle in place.
        PadLayout::constraintRectUnitsInPad (r, c.keepSize);
        EXPECT_EQ (r, c.out) << c.in.toString() << (c.keepSize ? " move" : " resize");
    }
}

TEST (PadLayoutGeometry, PositionCheckRefusesLeavingThePadAndOverlapsButNotTouchingEdges)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    ASSERT_TRUE (rig.add (ElementType::Key, {10, 10, 4, 4}));
    auto* key = rig.componentAt ({10, 10, 4, 4});
    ASSERT_NE (key, nullptr);

    // The key spans columns 10 to 13, so a rectangle starting at column 14 only touches it.
    EXPECT_TRUE (rig.pad.checkPositionSize (nullptr, {14, 10, 3, 3}));  // touches the right edge
    EXPECT_TRUE (rig.pad.checkPositionSize (nullptr, {10, 14, 4, 2}));  // touches the top edge
    EXPECT_FALSE (rig.pad.checkPositionSize (nullptr, {13, 13, 2, 2})); // shares one cell
    // The element passed first is left out of the overlap test, which is how an element's own move
    // is checked.
    EXPECT_TRUE (rig.pad.checkPositionSize (key, {13, 13, 2, 2}));      // with itself ignored
    EXPECT_FALSE (rig.pad.checkPositionSize (nullptr, {-1, 0, 2, 2}));
    // Columns 41 to 42 run past the last column, 41.
    EXPECT_FALSE (rig.pad.checkPositionSize (nullptr, {41, 0, 2, 2}));
    EXPECT_FALSE (rig.pad.checkPositionSize (nullptr, {0, 23, 2, 2}));
    // Rows 0 to 9 end where the key's row 10 begins.
    EXPECT_TRUE (rig.pad.checkPositionSize (nullptr, {0, 0, 42, 10}));
}

TEST (PadLayoutGeometry, DropSizesOfEveryGridKindOnAnEmptyPad)
{
    PadLayoutRig rig;
    struct Case
    {
        ElementType type;
        juce::Point<int> corner;
        R expected;
    };
    // Sizes centre on the corner: an 11-unit span runs from corner - 5 to corner + 5, so corner 0
    // keeps units 0 to 5 (6) and corner 42 keeps 37 to 41 (5); a 2-unit span runs from corner - 1
    // to corner, and a 3-unit span from corner - 1 to corner + 1.
    const Case cases[] = {
        // key, two-dimensional fader and API zone: up to 11 x 11
        {ElementType::Key, {10, 10}, {5, 5, 11, 11}},
        {ElementType::Key, {0, 10}, {0, 5, 6, 11}},
        {ElementType::Key, {42, 24}, {37, 19, 5, 5}},
        {ElementType::Key, {0, 0}, {0, 0, 6, 6}},
        {ElementType::Key, {42, 0}, {37, 0, 5, 6}},
        {ElementType::Key, {0, 24}, {0, 19, 6, 5}},
        {ElementType::Key, {21, 12}, {16, 7, 11, 11}},
        {ElementType::Fader2D, {21, 12}, {16, 7, 11, 11}},
        {ElementType::Fader2D, {0, 0}, {0, 0, 6, 6}},
        {ElementType::Fader2D, {42, 24}, {37, 19, 5, 5}},
        {ElementType::APIZone, {21, 12}, {16, 7, 11, 11}},
        {ElementType::APIZone, {42, 0}, {37, 0, 5, 6}},
        {ElementType::APIZone, {0, 24}, {0, 19, 6, 5}},
        // one-dimensional fader: up to 2 x 11
        {ElementType::Fader1D, {20, 12}, {19, 7, 2, 11}},
        {ElementType::Fader1D, {0, 0}, {0, 0, 1, 6}},
        {ElementType::Fader1D, {42, 24}, {41, 19, 1, 5}},
        {ElementType::Fader1D, {42, 0}, {41, 0, 1, 6}},
        {ElementType::Fader1D, {0, 24}, {0, 19, 1, 5}},
        // buttons: up to 3 x 3
        {ElementType::ButtonNote, {20, 12}, {19, 11, 3, 3}},
        {ElementType::ButtonControlChange, {0, 0}, {0, 0, 2, 2}},
        {ElementType::ButtonProgramChange, {42, 24}, {41, 23, 1, 1}},
        {ElementType::ButtonNote, {42, 0}, {41, 0, 1, 2}},
        {ElementType::ButtonNote, {0, 24}, {0, 23, 2, 1}},
        // the session grid takes the whole pad wherever the pointer is
        {ElementType::AbletonLaunchPad, {0, 0}, {1, 0, 41, 24}},
        {ElementType::AbletonLaunchPad, {21, 12}, {1, 0, 41, 24}},
        {ElementType::AbletonLaunchPad, {42, 24}, {1, 0, 41, 24}},
    };

    for (const auto& c : cases)
    {
        // Preset to -1 values, so a result the call never wrote cannot match.
        R result (-1, -1, -1, -1);
        EXPECT_TRUE (ElementFactory::getLargestRectAtPoint (c.type, &rig.pad, c.corner, result))
            << (int) c.type << " at " << c.corner.toString();
        EXPECT_EQ (result, c.expected) << (int) c.type << " at " << c.corner.toString();
    }
}

TEST (PadLayoutGeometry, DropSizesAvoidOtherElements)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    // Every cell from row 12 upwards is taken.
    ASSERT_TRUE (rig.add (ElementType::APIZone, {0, 12, 42, 12}));

    R result;
    ASSERT_TRUE (ElementFactory::getLargestRectAtPoint (ElementType::Key, &rig.pad, {20, 10}, result));
    // All 11 columns, 15 to 25, are kept, but only rows 8 to 11 below the zone's row 12.
    EXPECT_EQ (result, R (15, 8, 11, 4));

    // A full-height element right of the corner: every candidate covers its first column.
    PadLayoutRig blocked;
    // The fader covers columns 20 to 24 on every row, including the corner at column 20.
    ASSERT_TRUE (blocked.add (ElementType::Fader1D, {20, 0, 5, 24}));
    result = {7, 7, 7, 7};
    for (auto type : {ElementType::Key, ElementType::Fader1D, ElementType::ButtonNote, ElementType::APIZone})
    {
        EXPECT_FALSE (ElementFactory::getLargestRectAtPoint (type, &blocked.pad, {20, 12}, result)) << (int) type;
        // A refused search leaves the result untouched.
        EXPECT_EQ (result, R (7, 7, 7, 7)) << "a refused search leaves the result alone";
    }
    EXPECT_FALSE (blocked.pad.createElementAtLocation ({20, 12}, ElementType::Key));
    // The failed drop adds no child; only the fader is there.
    EXPECT_EQ (blocked.pad.getShownHalf().getNumChildren(), 1);
}

TEST (PadLayoutGeometry, TheSessionGridFallsBackToAFreeHalfUnderThePointer)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    // The key at columns 30 to 32 blocks the right half.
    ASSERT_TRUE (rig.add (ElementType::Key, {30, 5, 3, 3})); // in the right half

    R result;
    EXPECT_TRUE (ElementFactory::getLargestRectAtPoint (ElementType::AbletonLaunchPad, &rig.pad, {5, 12}, result));
    // The left half spans columns 1 to 21.
    EXPECT_EQ (result, R (1, 0, 21, 24));
    EXPECT_TRUE (ElementFactory::getLargestRectAtPoint (ElementType::AbletonLaunchPad, &rig.pad, {21, 3}, result))
        << "a pointer on the shared column tries the left half first";
    EXPECT_EQ (result, R (1, 0, 21, 24));
    result = {};
    // A pointer in the blocked right half gets no proposal.
    EXPECT_FALSE (ElementFactory::getLargestRectAtPoint (ElementType::AbletonLaunchPad, &rig.pad, {30, 12}, result));

    // Dropped where the left half is proposed, it gets position 1.
    ASSERT_TRUE (rig.pad.createElementAtLocation ({5, 12}, ElementType::AbletonLaunchPad));
    // Child 1, because the key was added first as child 0.
    const auto grid = rig.pad.getShownHalf().getChild (1);
    EXPECT_EQ (grid.getChildWithName ("GridElementAttribute").getChild (0)["position"], juce::var (1));
    // shownRectangles ends with the element just created.
    EXPECT_EQ (rig.shownRectangles().back(), R (1, 0, 21, 24));
}

TEST (PadLayoutGeometry, DropsCreateTheProposedElementAndHideTheOutline)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;

    // A pointer outside the pad is brought to its edge first.
    EXPECT_TRUE (rig.pad.createElementAtLocation ({-5, 30}, ElementType::ButtonNote));
    EXPECT_EQ (rig.shownRectangles().back(), R (0, 23, 2, 1));
    EXPECT_TRUE (rig.pad.createElementAtLocation ({20, 12}, ElementType::Fader1D));
    EXPECT_EQ (rig.shownRectangles().back(), R (19, 7, 2, 11));
    // A drop leaves no outline on the canvas.
    EXPECT_FALSE (rig.pad.getOutline().isVisible());

    // Unknown kinds create nothing.
    EXPECT_FALSE (rig.pad.createElementAtLocation ({5, 5}, (ElementType) 12));
    EXPECT_FALSE (rig.pad.createElementAtLocation ({5, 5}, (ElementType) -1));
    // Only the two valid drops made children, and no kind showed a box.
    EXPECT_EQ (rig.pad.getShownHalf().getNumChildren(), 2);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
}

TEST (PadLayoutGeometry, PaletteDragShowsTheProposedRectangleAndDropCreatesIt)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    juce::Component source;
    auto& pad = rig.pad;

    // Grid corner (10, 10) is the pixel (200, 280).
    pad.itemDragEnter ({juce::var ((int) ElementType::Key), &source, {200, 280}});
    // (203, 284) gives 10.15 and 14.2, which round to the same corner (10, 10).
    pad.itemDragMove ({juce::var ((int) ElementType::Key), &source, {203, 284}});
    EXPECT_TRUE (pad.getOutline().isVisible());
    EXPECT_EQ (pad.getOutline().getRectangleUnits(), R (5, 5, 11, 11));
    // The outline's pixel bounds match convertRectPadUnitsToBounds for the same units.
    EXPECT_EQ (pad.getOutline().getBounds(), R (100, 160, 220, 220));

    // The drag description carries the kind as a number; 12 is out of range.
    pad.itemDragMove ({juce::var (12), &source, {203, 284}});
    EXPECT_FALSE (pad.getOutline().isVisible()) << "a kind above 11 shows no outline";

    pad.itemDragMove ({juce::var ((int) ElementType::Key), &source, {203, 284}});
    pad.itemDragExit ({juce::var ((int) ElementType::Key), &source, {203, 284}});
    // Leaving the canvas hides the outline.
    EXPECT_FALSE (pad.getOutline().isVisible());

    // The drop still lands after the exit and creates the rectangle for its own point.
    pad.itemDropped ({juce::var ((int) ElementType::Key), &source, {203, 284}});
    EXPECT_EQ (rig.shownRectangles(), std::vector<R> ({{5, 5, 11, 11}}));
    EXPECT_FALSE (pad.getOutline().isVisible());
    EXPECT_EQ (pad.getElements().size(), 1);
    // The new element becomes the selection.
    EXPECT_TRUE (pad.getElements()[0]->isSelected());
}
