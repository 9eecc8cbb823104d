/*
 * Shows help text under a title and a separator on a rounded panel. The font shrinks in half-pixel
 * steps until the text fits the label.
 */
#include "SideInfoPanel.h"

SideInfoPanel::SideInfoPanel()
{
    addAndMakeVisible (separator);
    addAndMakeVisible (titleSection);
    addAndMakeVisible (textLabel);

    textLabel.setEditable (false, false, false);
    textLabel.setLookAndFeel (&textLookAndFeel);
    // Requested by name; where the system lacks the typeface JUCE's fallback stands in.
    textLabel.setFont (juce::Font ("Avenir", textHeight, juce::Font::plain));
    textLabel.setJustificationType (juce::Justification::topLeft);
    textLabel.setColour (juce::Label::textColourId, juce::Colour (0xffc4c4c4));
    textLabel.setText ({}, juce::dontSendNotification);
    repaint();
}

SideInfoPanel::~SideInfoPanel()
{
    textLabel.setLookAndFeel (nullptr);
}

void SideInfoPanel::setText (const juce::String& text)
{
    textLabel.setText (text, juce::dontSendNotification);
    fitTextToLabel();
    repaint();
}

void SideInfoPanel::fitTextToLabel()
{
    const auto area = HelpTextLookAndFeel::textAreaOf (textLabel);
    const auto text = textLabel.getText();
    // Each fit starts again at the full height, so a shorter text gets its full size back.
    auto height = textHeight;
    if (!area.isEmpty() && text.isNotEmpty())
    {
        const auto colour = textLabel.findColour (juce::Label::textColourId);
        const auto fits = [&] (float h)
        {
            const auto font = textLabel.getFont().withHeight (h);
            return HelpTextLookAndFeel::layOut (text, font, colour, (float) area.getWidth()).getHeight() <=
                   (float) area.getHeight();
        };
        // Steps down by 0.5 from 15 and stops at 10, so there are at most ten steps. A text that
        // first fits at 13.5 takes three steps, and one that never fits is shown at 10.
        while (height > smallestTextHeight && !fits (height))
            height -= 0.5f;
    }
    if (!juce::approximatelyEqual (textLabel.getFont().getHeight(), height))
        textLabel.setFont (textLabel.getFont().withHeight (height));
}

void SideInfoPanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (backgroundColour));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), static_cast<float> (cornerSize));
}

void SideInfoPanel::resized()
{
    auto area = getLocalBounds();
    // The title gets 30 pixels and the separator 10, each clamped to what remains, so a short
    // panel leaves the text an empty area rather than a negative height.
    titleSection.setBounds (area.removeFromTop (juce::jmin (30, area.getHeight())));
    separator.setBounds (area.removeFromTop (juce::jmin (10, area.getHeight())));
    textLabel.setBounds (area);
    // The label's area may have changed, so the fit is redone.
    fitTextToLabel();
}
