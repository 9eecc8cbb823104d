/*
 * Implements the button element: it paints LEDs from its style subtree, accepts every rectangle,
 * repaints on style changes and sizes new buttons through the shared drop search.
 */
#include "editor/ButtonElement.h"

#include "editor/DropSizeSearch.h"
#include "model/GridElementAttributeInterface.h"

ButtonElement::ButtonElement (PadLayout* padLayoutToUse, juce::ValueTree node, juce::UndoManager* undoManagerToUse)
    : BaseElement (padLayoutToUse, node, undoManagerToUse)
    , view (node)
{
}

ButtonElement::~ButtonElement() = default;

void ButtonElement::paintInnerElement (juce::Graphics& g)
{
    paintStyleLEDs (g, readStyle (getStyleTree()), Style::PixParam());
}

// Always accepts and leaves r unchanged.
bool ButtonElement::setElementRectangleUnits (juce::Rectangle<int>&)
{
    return true;
}

void ButtonElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier&)
{
    // Repaints only when the changed tree lies inside the style subtree or is itself a style tree;
    // other property changes are ignored here.
    if (tree.isAChildOf (getStyleTree()) || tree.hasType (StyleInterface::getTreeIdentifier()))
        repaint();
}

bool ButtonElement::getLargestRectAtPoint (PadLayout* layout,
                                           juce::Point<int> const& point,
                                           juce::Rectangle<int>& result)
{
    return DropSizeSearch::findLargestCentredRect (layout, point, 3, 3, result);
}
