#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The small ring that marks the picked hue on the ring and the picked point in the triangle. */
class ColourSpaceMarker : public juce::Component
{
public:
    ColourSpaceMarker();

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourSpaceMarker)
};
