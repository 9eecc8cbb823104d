// The views of the layout tree: made from one node, they hold handles of the children their users need, looked up
// once, at construction.

#include "model/LayoutSchema.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST (SchemaViews, EachViewHoldsItsNodeAndTheFirstChildOfEachType)
{
    const auto root = makeRootTree (2, 1);
    // makeRootTree builds the whole tree under test; each view below is built from one of its
    // nodes, and the test compares the view's handles with the same children looked up by name.
    const RuviZentLayoutInterface rootView (root);
    EXPECT_EQ (rootView.getValueTree(), root);
    // getRevisions hands back a view whose node is the root's "Revisions" child.
    EXPECT_EQ (rootView.getRevisions().getValueTree(), root.getChildWithName ("Revisions"));

    // The first child of "Revisions" is used as the tag node.
    const auto tag = root.getChildWithName ("Revisions").getChild (0);
    const LayoutTagInterface tagView (tag);
    EXPECT_EQ (tagView.getLayout().getValueTree(), tag.getChildWithName ("Layout"));

    // The test expects the layout reached through the first tag to be the node that getLayoutNode
    // finds.
    const auto layout = getLayoutNode (root);
    // This is a reference to the layout view held inside tagView, so its trees are the ones looked
    // up when tagView was made.
    const LayoutInterface& layoutView = tagView.getLayout();
    EXPECT_EQ (layoutView.getMainLayoutTree(), layout.getChildWithName ("MainLayout"));
    EXPECT_EQ (layoutView.getAltLayoutTree(), layout.getChildWithName ("AltLayout"));

    const auto element = layout.getChildWithName ("MainLayout").getChild (0);
    const GridElementInterface elementView (element);
    EXPECT_EQ (elementView.getGridElementAttribute().getValueTree(), element.getChildWithName ("GridElementAttribute"));
    EXPECT_EQ (elementView.getGeometry().getValueTree(), element.getChildWithName ("Geometry"));
    EXPECT_EQ (elementView.getStyle().getValueTree(), element.getChildWithName ("Style"));

    // The keyboard is taken by its type name inside "MainLayout", not by position.
    const auto keyboard = layout.getChildWithName ("MainLayout").getChildWithName ("Keyboard");
    const KeyboardInterface keyboardView (keyboard);
    EXPECT_EQ (keyboardView.getKeyboardAttributes().getValueTree(), keyboard.getChildWithName ("KeyboardAttributes"));
    EXPECT_EQ (keyboardView.getGeometry().getValueTree(), keyboard.getChildWithName ("Geometry"));
}

TEST (SchemaViews, MissingChildrenGiveInvalidHandles)
{
    // A default ValueTree is invalid, so the view and every child it looks up are invalid too.
    const GridElementInterface fromNothing{juce::ValueTree()};
    EXPECT_FALSE (fromNothing.getValueTree().isValid());
    EXPECT_FALSE (fromNothing.getGeometry().getValueTree().isValid());

    // A bare "Keyboard" node with no children: the node is valid, but the attributes child it
    // looks for is not there.
    juce::ValueTree keyboard ("Keyboard");
    const KeyboardInterface keyboardView (keyboard);
    EXPECT_TRUE (keyboardView.getValueTree().isValid());
    EXPECT_FALSE (keyboardView.getKeyboardAttributes().getValueTree().isValid());

    // A default-constructed view holds no tree, so its child handles are invalid.
    const LayoutInterface defaultView;
    EXPECT_FALSE (defaultView.getMainLayoutTree().isValid());
}

TEST (SchemaViews, ChangesInsideHeldChildrenAreSeenButReplacedChildrenAreNot)
{
    auto element = makeGridElementTree (GridElement::Type::Fader1D);
    const GridElementInterface view (element);
    // This handle and the view's handle refer to the same node, so a write through either is seen
    // by the other.
    auto geometry = element.getChildWithName ("Geometry");

    GeometryInterface::propXPos.setValueIntToTree (geometry, 17, nullptr, false);
    EXPECT_EQ (GeometryInterface::propXPos.getValueIntFromTree (view.getGeometry().getValueTree()), 17);

    // A second "Geometry" added in front is not the one the view took.
    auto replacement = geometry.createCopy();
    // Removing the held child and inserting a copy at index 0 leaves the view's handle on the
    // detached original.
    element.removeChild (geometry, nullptr);
    element.addChild (replacement, 0, nullptr);
    GeometryInterface::propXPos.setValueIntToTree (replacement, 30, nullptr, false);
    EXPECT_EQ (view.getGeometry().getValueTree(), geometry);
    // The value stays 17: the write of 30 went to the copy, not to the node the view holds.
    EXPECT_EQ (GeometryInterface::propXPos.getValueIntFromTree (view.getGeometry().getValueTree()), 17);

    // A view made afterwards finds the new child.
    EXPECT_EQ (GridElementInterface (element).getGeometry().getValueTree(), replacement);
}

TEST (SchemaViews, ViewsCopyAndAssignAsHandles)
{
    const auto root = makeMinimalRootTree();
    LayoutInterface current;
    // The tag view is a temporary, but the layout view copied out of it still holds its own
    // handles after it is gone.
    current = LayoutTagInterface (root.getChildWithName ("Revisions").getChild (0)).getLayout();
    EXPECT_EQ (current.getValueTree(), getLayoutNode (root));

    // A copy shares the same trees and does not look them up again.
    const auto copy = current;
    EXPECT_EQ (copy.getMainLayoutTree(), current.getMainLayoutTree());

    // The view keeps its node alive after every other handle is gone.
    juce::ValueTree node ("Geometry");
    const GeometryInterface geometryView (node);
    // ValueTree is reference counted, so the view's handle alone keeps the node alive.
    node = {};
    EXPECT_TRUE (geometryView.getValueTree().isValid());
    EXPECT_EQ (geometryView.getValueTree().getType(), GeometryInterface::treeIdentifer);
}
