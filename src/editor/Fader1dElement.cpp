/*
 * Draws a one-axis fader from its grid element node. The style's LEDs are lit to the stored
 * initial Y value and repainted when that value or the style changes. A new fader is sized by the
 * centred drop search.
 */
#include "editor/Fader1dElement.h"

#include "editor/DropSizeSearch.h"
#include "model/Fader1DAttributesInterface.h"
#include "model/GridElementAttributeInterface.h"

Fader1dElement::Fader1dElement (PadLayout* padLayoutToUse, juce::ValueTree node, juce::UndoManager* undoManagerToUse)
    : BaseElement (padLayoutToUse, node, undoManagerToUse)
    , view (node)
    , attributesTree (view.getGridElementAttribute().getAttributeTree())
{
}

Fader1dElement::~Fader1dElement() = default;

void Fader1dElement::paintInnerElement (juce::Graphics& g)
{
    // The stored value runs 0..255, so dividing by 255 maps it to a 0..1 level; 128 gives about
    // 0.50.
    const auto level =
        (float) Fader1DAttributesInterface::propInitialYValue.getValueIntFromTree (attributesTree) / 255.0f;
    paintStyleLEDs (g, readStyle (getStyleTree()), Style::PixParam::forLevels (level));
}

// Any rectangle is accepted unchanged, since a fader has no key size to snap to.
bool Fader1dElement::setElementRectangleUnits (juce::Rectangle<int>&)
{
    return true;
}

void Fader1dElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (property == Fader1DAttributesInterface::propInitialYValue.getProperty() || tree.isAChildOf (getStyleTree()))
        repaint();
}

bool Fader1dElement::getLargestRectAtPoint (PadLayout* layout,
                                            juce::Point<int> const& point,
                                            juce::Rectangle<int>& result)
{
    // The search is capped at 2 units wide and 11 high, giving a new fader a vertical strip shape.
    return DropSizeSearch::findLargestCentredRect (layout, point, 2, 11, result);
}
