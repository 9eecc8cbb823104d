#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Button faces of the bars: a rounded rectangle whose colour follows focus, enabled state, hover and press. */
class ToolButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    static constexpr float cornerSize = 6.0f;

    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;

    /** The face colour for the button's state. */
    static juce::Colour
    faceColour (const juce::Button& button, juce::Colour backgroundColour, bool highlighted, bool down);

    /** Fills the button's face, with square corners on its connected edges; a button with connected edges also
        gets a 1-pixel outline in its juce::ComboBox::outlineColourId colour. */
    static void drawFace (juce::Graphics& g, juce::Button& button, juce::Colour colour);
};
