/*
 * Draws a two-axis fader from its grid element node. Its style's LEDs show the stored initial X
 * and Y values, and they repaint when either value or the style changes. A new fader is sized by
 * the centred drop search as a square.
 */
#include "editor/Fader2dElement.h"

#include "editor/DropSizeSearch.h"
#include "model/Fader2DAttributesInterface.h"
#include "model/GridElementAttributeInterface.h"

Fader2dElement::Fader2dElement (PadLayout* padLayoutToUse, juce::ValueTree node, juce::UndoManager* undoManagerToUse)
    : BaseElement (padLayoutToUse, node, undoManagerToUse)
    , view (node)
    , attributesTree (view.getGridElementAttribute().getAttributeTree())
{
}

Fader2dElement::~Fader2dElement() = default;

void Fader2dElement::paintInnerElement (juce::Graphics& g)
{
    // Each axis value in 0..255 becomes a 0..1 level; X 0 and Y 255 give levels (0, 1).
    const auto levelX =
        (float) Fader2DAttributesInterface::propInitialXValue.getValueIntFromTree (attributesTree) / 255.0f;
    const auto levelY =
        (float) Fader2DAttributesInterface::propInitialYValue.getValueIntFromTree (attributesTree) / 255.0f;
    paintStyleLEDs (g, readStyle (getStyleTree()), Style::PixParam::forLevels (levelX, levelY));
}

// Any rectangle is accepted unchanged, since a fader has no key size to snap to.
bool Fader2dElement::setElementRectangleUnits (juce::Rectangle<int>&)
{
    return true;
}

void Fader2dElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Only the two initial values, or any node under the style tree, change what the LEDs show;
    // other attribute edits do not repaint.
    if (property == Fader2DAttributesInterface::propInitialXValue.getProperty() ||
        property == Fader2DAttributesInterface::propInitialYValue.getProperty() || tree.isAChildOf (getStyleTree()))
        repaint();
}

bool Fader2dElement::getLargestRectAtPoint (PadLayout* layout,
                                            juce::Point<int> const& point,
                                            juce::Rectangle<int>& result)
{
    // The search is capped at 11 x 11, the same cap as a single key.
    return DropSizeSearch::findLargestCentredRect (layout, point, 11, 11, result);
}
