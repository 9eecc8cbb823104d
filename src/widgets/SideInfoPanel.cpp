#include "SideInfoPanel.h"

SideInfoPanel::SideInfoPanel()
{
    addAndMakeVisible (separator);
    addAndMakeVisible (titleSection);
    addAndMakeVisible (textLabel);

    textLabel.setEditable (false, false, false);
    // Requested by name; where the system lacks the typeface JUCE's fallback stands in.
    textLabel.setFont (juce::Font ("Avenir", 15.0f, juce::Font::plain));
    textLabel.setJustificationType (juce::Justification::topLeft);
    textLabel.setColour (juce::Label::textColourId, juce::Colour (0xffc4c4c4));
    textLabel.setText ({}, juce::dontSendNotification);
    repaint();
}

void SideInfoPanel::setText (const juce::String& text)
{
    textLabel.setText (text, juce::dontSendNotification);
    repaint();
}

void SideInfoPanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (backgroundColour));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), static_cast<float> (cornerSize));
}

void SideInfoPanel::resized()
{
    auto area = getLocalBounds();
    titleSection.setBounds (area.removeFromTop (juce::jmin (30, area.getHeight())));
    separator.setBounds (area.removeFromTop (juce::jmin (10, area.getHeight())));
    textLabel.setBounds (area);
}
