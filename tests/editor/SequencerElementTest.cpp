/*
 * Tests a sequencer element on a keyboard canvas. The fixture creates one sequencer on the pad.
 * The tests then check four things: its component claims the whole pad while its node keeps a
 * smaller geometry of its own; moves and resizes are pushed back or refused without any undo step;
 * nothing else can be created or pasted onto its half; and its keys follow edits to the node's
 * geometry and styles at once. Each test builds its own SequencerCanvas, so the tests share no
 * state.
 */
#include "editor/SequencerElement.h"

#include "BinaryData.h"
#include "editor/KeyboardCanvas.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleInterface.h"
#include "model/StyleSequencerGradientInterface.h"
#include "support/FakeNativeDialogs.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

// Fixture that uses the pad and undo manager of KeyboardCanvas, and keeps a typed pointer to the
// sequencer its constructor creates.
struct SequencerCanvas : KeyboardCanvas
{
    SequencerCanvas()
    {
        // The tests expect the sequencer's rectangle to be (0, 0, 42, 24) whatever point is given
        // here, so (20, 12) only has to lie on the pad.
        EXPECT_TRUE (pad.createElementAtLocation ({20, 12}, ElementType::Sequencer));
        // The new element is the last in the pad's list. The cast leaves the pointer null if it is
        // not a SequencerElement, and each test checks that with ASSERT_NE before using it.
        sequencer = dynamic_cast<SequencerElement*> (pad.getElements().getLast());
    }

    // The base is constructed before the members, and the members before this constructor's body
    // runs, so this object already exists when the sequencer is created.
    testsupport::FakeNativeDialogs dialogs;
    SequencerElement* sequencer = nullptr;
};
} // namespace

TEST (SequencerElement, CoversTheWholePadWhileItsNodeKeepsItsOwnGeometry)
{
    SequencerCanvas canvas;
    ASSERT_NE (canvas.sequencer, nullptr);
    auto& sequencer = *canvas.sequencer;

    // Child 0 is the sequencer's node, because the shown half holds nothing else.
    const auto node = canvas.pad.getShownHalf().getChild (0);
    EXPECT_EQ (sequencer.getElementTree(), node) << "selection, copy and the panels see the Keyboard node";
    // The node keeps (0, 0, 6, 21) while the component claims the whole 42 x 24 pad, which is 840
    // x 480 pixels at 20 pixels per unit (840 / 42 = 20, 480 / 24 = 20).
    EXPECT_EQ (geometryOf (sequencer), Rect (0, 0, 6, 21));
    EXPECT_EQ (sequencer.getRectangleUnits(), Rect (0, 0, 42, 24));
    EXPECT_EQ (sequencer.getRectangleUnits(), PadLayout::getOccupiedRectangle (node))
        << "the component claims what the canvas checks against";
    EXPECT_EQ (sequencer.getBounds(), Rect (0, 0, 840, 480));

    // Keys of 6 x 3 laid out over the node's own 6 x 21.
    std::vector<Rect> expected;
    // Seven rows of 3 units fill the node's height of 21 (7 × 3 = 21), and each key spans the
    // node's full width of 6.
    for (int row = 0; row < 7; ++row)
        expected.push_back ({0, row * 3, 6, 3});
    EXPECT_EQ (shownKeyRectangles (sequencer), expected);
}

TEST (SequencerElement, CanBeNeitherMovedNorResized)
{
    SequencerCanvas canvas;
    ASSERT_NE (canvas.sequencer, nullptr);
    auto& sequencer = *canvas.sequencer;
    // Starts a fresh transaction so that the last check sees only actions recorded by the two
    // calls below.
    canvas.undo().beginNewTransaction();

    EXPECT_TRUE (sequencer.trySetRectangleUnits ({3, 2, 42, 24})) << "a move is pushed back onto the pad";
    EXPECT_FALSE (sequencer.trySetRectangleUnits ({0, 0, 40, 24}));
    // The refused resize leaves the outline on show.
    EXPECT_TRUE (canvas.pad.getOutline().isVisible());
    EXPECT_EQ (sequencer.getRectangleUnits(), Rect (0, 0, 42, 24));
    EXPECT_EQ (geometryOf (sequencer), Rect (0, 0, 6, 21));
    // Neither call recorded an action, so neither the move nor the resize leaves an undo step.
    EXPECT_FALSE (canvas.undo().canUndo() && canvas.undo().getNumActionsInCurrentTransaction() > 0);
}

TEST (SequencerElement, NothingCanBeDroppedOrPastedOntoItsHalf)
{
    SequencerCanvas canvas;
    ASSERT_NE (canvas.sequencer, nullptr);

    // (30, 5) lies outside the node's own 6 x 21 but inside the 42 x 24 that the component claims,
    // so the key is refused.
    EXPECT_FALSE (canvas.pad.createElementAtLocation ({30, 5}, ElementType::Key));
    EXPECT_FALSE (canvas.pad.createElementAtLocation ({20, 12}, ElementType::Sequencer));
    EXPECT_FALSE (
        canvas.pad.tryPasteElement (ElementDefaults::createElementTree (ElementType::ButtonNote, {40, 22, 2, 2})));
    EXPECT_EQ (canvas.pad.getShownHalf().getNumChildren(), 1);
}

TEST (SequencerElement, APastedSequencerIsCheckedAgainstTheWholeHalf)
{
    SequencerCanvas canvas;
    ASSERT_NE (canvas.sequencer, nullptr);
    // Copied before the halves are switched, so the same tree can be pasted onto the other half.
    const auto copied = canvas.sequencer->getElementTree().createCopy();

    // The other half holds a key clear of the node's own (0, 0, 6, 21): the pasted sequencer would still cover it.
    canvas.pad.switchAltMainLayout (true);
    // The key at (20, 10, 3, 3) is clear of the node's (0, 0, 6, 21) but lies inside the 42 x 24
    // that a pasted sequencer would claim.
    ASSERT_NE (canvas.addElement (ElementType::Key, {20, 10, 3, 3}), nullptr);
    EXPECT_FALSE (canvas.pad.tryPasteElement (copied));
    EXPECT_EQ (canvas.pad.getShownHalf().getNumChildren(), 1);
    EXPECT_EQ (canvas.pad.getElements().size(), 1);

    // On an empty half it lands, and covers that half.
    canvas.pad.getShownHalf().removeAllChildren (&canvas.undo());
    ASSERT_TRUE (canvas.pad.tryPasteElement (copied));
    auto* pasted = dynamic_cast<SequencerElement*> (canvas.pad.getElements().getLast());
    ASSERT_NE (pasted, nullptr);
    EXPECT_EQ (pasted->getRectangleUnits(), Rect (0, 0, 42, 24));
    EXPECT_FALSE (canvas.pad.tryPasteElement (copied)) << "a second one finds no room";
}

TEST (SequencerElement, KeysFollowItsStylesAndItsNodeGeometryAtOnce)
{
    SequencerCanvas canvas;
    ASSERT_NE (canvas.sequencer, nullptr);
    auto& sequencer = *canvas.sequencer;
    const auto node = sequencer.getElementTree();

    // A 12 x 6 node holds 2 × 2 keys of 6 x 3 (12 / 6 = 2 columns, 6 / 3 = 2 rows), while the
    // component's claim stays at the whole pad.
    LayoutUtils::getGeometryInterfaceFromElementTree (node).setPosition ({0, 0, 12, 6}, &canvas.undo());
    EXPECT_EQ (shownKeyRectangles (sequencer),
               (std::vector<Rect>{{0, 0, 6, 3}, {6, 0, 6, 3}, {0, 3, 6, 3}, {6, 3, 6, 3}}));
    EXPECT_EQ (sequencer.getRectangleUnits(), Rect (0, 0, 42, 24));

    // Key 0 shows scale degree 0, a sequencer gradient: its new start colour shows without waiting for a tick.
    const auto style = KeyboardInterface::getTreeScaleNoteStyles (node, 0);
    auto properties = StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
    ASSERT_TRUE (properties.hasType (StyleSequencerGradientInterface::getTreeIdentifier()));
    const auto keyTree = keysOf (sequencer)[0]->getElementTree();
    // Writes the new start colour through the undo manager; no timer or message pump runs before
    // the check below.
    StyleSequencerGradientInterface::propStartColor.setValueIntToTree (properties, 0x00FF00, &canvas.undo(), false);
    // ValueTree equality compares the shared object, so a different tree for key 0 shows that the
    // key was rebuilt by the write itself.
    EXPECT_NE (keysOf (sequencer)[0]->getElementTree(), keyTree);
}
