/*
 * Draws a single key from its grid element node, showing its style's LEDs with no level, and
 * repaints it on style edits. Keyboards rebind existing keys to new trees through UpdateElement
 * rather than creating new components.
 */
#include "editor/KeyElement.h"

#include "editor/DropSizeSearch.h"
#include "model/GridElementAttributeInterface.h"

KeyElement::KeyElement (PadLayout* padLayoutToUse, juce::ValueTree node, juce::UndoManager* undoManagerToUse)
    : BaseElement (padLayoutToUse, node, undoManagerToUse)
    , view (node)
    , keyAttributesTree (view.getGridElementAttribute().getAttributeTree())
{
}

KeyElement::~KeyElement() = default;

void KeyElement::paintInnerElement (juce::Graphics& g)
{
    // A default PixParam is passed, since a key carries no level to show.
    paintStyleLEDs (g, readStyle (getStyleTree()), Style::PixParam());
}

bool KeyElement::setElementRectangleUnits (juce::Rectangle<int>&)
{
    return true;
}

void KeyElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier&)
{
    // The style node itself, and any node under it, triggers a repaint; all other property changes
    // are ignored.
    if (tree.isAChildOf (getStyleTree()) || tree.hasType (StyleInterface::getTreeIdentifier()))
        repaint();
}

void KeyElement::UpdateElement (juce::ValueTree node, juce::UndoManager* um)
{
    BaseElement::UpdateElement (node, um);
    // The view and the attribute tree are rebuilt from the new node, so they no longer point at
    // the old key's tree.
    view = GridElementInterface (node);
    keyAttributesTree = view.getGridElementAttribute().getAttributeTree();
    repaint();
}

bool KeyElement::getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result)
{
    return DropSizeSearch::findLargestCentredRect (layout, point, 11, 11, result);
}
