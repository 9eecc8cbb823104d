#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Turns the pixel bounds that the resizable border asks for into a pad-unit rectangle and hands it to the
    element's gate, so a resize never sets pixel bounds directly: the element moves only when its Geometry does. */
class BasePositioner : public juce::Component::Positioner
{
public:
    explicit BasePositioner (juce::Component& componentToPosition);

    void applyNewBounds (juce::Rectangle<int> const& pixels) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasePositioner)
};
