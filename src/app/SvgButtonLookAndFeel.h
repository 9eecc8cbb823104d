#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The live toggle's face: the tool buttons' shape in the given colour, whatever the button's state. */
class SvgButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
};
