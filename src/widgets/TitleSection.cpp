/*
 * Holds a single label with the title, styled once in the constructor and inset inside the row.
 */
#include "TitleSection.h"

TitleSection::TitleSection (const juce::String& title, bool underlinedFont, bool centred)
{
    titleLabel.setText (title, juce::dontSendNotification);

    if (underlinedFont)
    {
        titleLabel.setFont (juce::Font (14.0f, juce::Font::underlined));
    }
    else
    {
        // Requested by name; where the system lacks the typeface JUCE's fallback stands in.
        juce::Font font ("Avenir Next Demi Bold", 12.0f, juce::Font::plain);
        font.setExtraKerningFactor (0.15f);
        titleLabel.setFont (font);
    }

    titleLabel.setJustificationType (centred ? juce::Justification::centred : juce::Justification::left);
    titleLabel.setColour (juce::Label::textColourId, juce::Colour (0xffc1c1c8));
    addAndMakeVisible (titleLabel);
}

void TitleSection::setTitle (const juce::String& title)
{
    titleLabel.setText (title, juce::dontSendNotification);
    repaint();
}

void TitleSection::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Insets are clamped so a small row gets an empty label, never a negative size; a 200 by 30
    // row puts the label at 5, 5 with size 190 by 20.
    const auto left = juce::jmin (horizontalInset, w);
    const auto top = juce::jmin (verticalInset, h);
    titleLabel.setBounds (
        left, top, juce::jmax (0, w - left - horizontalInset), juce::jmax (0, h - top - verticalInset));
}
