/*
 * Converts the pixel rectangle a border drag asks for into pad units with the element's layout and
 * offers it to trySetRectangleUnits; no bounds are set here.
 */
#include "editor/BasePositioner.h"

#include "editor/BaseElement.h"
#include "editor/PadLayout.h"

BasePositioner::BasePositioner (juce::Component& componentToPosition)
    : juce::Component::Positioner (componentToPosition)
{
}

void BasePositioner::applyNewBounds (juce::Rectangle<int> const& pixels)
{
    auto* element = dynamic_cast<BaseElement*> (&getComponent());
    // A component that is not a BaseElement, or has no layout, ignores the request and keeps its
    // bounds.
    if (element == nullptr || element->getPadLayout() == nullptr)
        return;

    element->trySetRectangleUnits (element->getPadLayout()->convertBoundsToRectPadUnits (pixels));
}
