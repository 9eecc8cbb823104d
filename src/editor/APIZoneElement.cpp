/*
 * A canvas element for a zone handed to other software: it takes any rectangle the base checks let
 * through, paints its LEDs as a checkerboard and repaints when its style changes.
 */
#include "editor/APIZoneElement.h"

#include "editor/DropSizeSearch.h"
#include "model/GridElementAttributeInterface.h"

APIZoneElement::APIZoneElement (PadLayout* padLayoutToUse, juce::ValueTree node, juce::UndoManager* undoManagerToUse)
    : BaseElement (padLayoutToUse, node, undoManagerToUse)
    , view (node)
    , attributesTree (view.getGridElementAttribute().getAttributeTree())
{
}

APIZoneElement::~APIZoneElement() = default;

void APIZoneElement::paintInnerElement (juce::Graphics& g)
{
    // A checkerboard whose bottom-left LED is black.
    const auto width = rectangleUnits.getWidth();
    const auto height = rectangleUnits.getHeight();
    // yb counts rows from the bottom and is drawn at row height - 1 - yb; x + yb even gives black,
    // so with height 3 the pass yb = 0 paints row 2 and LED (0, 0) there is black.
    for (int x = 0; x < width; ++x)
        for (int yb = 0; yb < height; ++yb)
            paintLED (x, height - 1 - yb, (x + yb) % 2 == 1 ? juce::Colours::white : juce::Colours::black, g);
}

bool APIZoneElement::setElementRectangleUnits (juce::Rectangle<int>&)
{
    // No rule of its own: every rectangle that passed the pad and overlap checks is accepted.
    return true;
}

void APIZoneElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier&)
{
    if (tree.isAChildOf (getStyleTree()) || tree.hasType (StyleInterface::getTreeIdentifier()))
        repaint();
}

bool APIZoneElement::getLargestRectAtPoint (PadLayout* layout,
                                            juce::Point<int> const& point,
                                            juce::Rectangle<int>& result)
{
    return DropSizeSearch::findLargestCentredRect (layout, point, 11, 11, result);
}
