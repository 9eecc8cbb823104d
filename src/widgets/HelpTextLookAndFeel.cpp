/*
 * Draws a label's text as a word-wrapped layout from the top left corner of its border-inset area.
 * The same layOut is public so that measuring code can build the layout exactly as drawing does.
 */
#include "HelpTextLookAndFeel.h"

juce::TextLayout
HelpTextLookAndFeel::layOut (const juce::String& text, const juce::Font& font, juce::Colour colour, float width)
{
    juce::AttributedString attributed;
    // Top-left justification keeps short texts at the top of the panel instead of centring them.
    attributed.setJustification (juce::Justification::topLeft);
    attributed.setWordWrap (juce::AttributedString::byWord);
    attributed.append (text, font, colour);

    juce::TextLayout layout;
    // Lines break only where the text passes the given width or has a line feed.
    layout.createLayout (attributed, width);
    return layout;
}

juce::Rectangle<int> HelpTextLookAndFeel::textAreaOf (const juce::Label& label)
{
    return label.getBorderSize().subtractedFrom (label.getLocalBounds());
}

void HelpTextLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While the label is being edited its text editor shows the text, so drawing it here as well
    // would double it.
    if (!label.isBeingEdited())
    {
        // A disabled label draws at half opacity.
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto colour = label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha);
        const auto area = textAreaOf (label).toFloat();
        layOut (label.getText(), label.getFont(), colour, area.getWidth()).draw (g, area);
    }

    g.setColour (label.findColour (juce::Label::outlineColourId));
    g.drawRect (label.getLocalBounds());
}
