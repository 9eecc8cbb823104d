#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the canvas's main/alt toggle: a tab whose right side is shorter, outlined. */
class AltButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
};
