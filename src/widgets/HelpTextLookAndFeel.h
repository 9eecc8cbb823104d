#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The look of the side help panel's text: the label's text wrapped at word boundaries from the top left, its line
    feeds as line breaks. Drawing and measuring share one layout, so a text that measures as fitting shows whole.
*/
class HelpTextLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** The text as the label draws it, wrapped to the width. */
    static juce::TextLayout layOut (const juce::String& text, const juce::Font& font, juce::Colour colour, float width);

    /** Where a label draws its text: its bounds less its border. */
    static juce::Rectangle<int> textAreaOf (const juce::Label& label);

    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};
