/*
 * Paints a button background as a tab whose right edge is shorter than its left. The tab is filled
 * with a tint of the background colour and outlined in the combo-box outline colour.
 */
#include "editor/AltButtonLookAndFeel.h"

void AltButtonLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                 juce::Button& button,
                                                 const juce::Colour& backgroundColour,
                                                 bool shouldDrawButtonAsHighlighted,
                                                 bool shouldDrawButtonAsDown)
{
    // Focus on the button or one of its children scales saturation by 1.3, otherwise by 0.9, and a
    // disabled button is half transparent.
    auto colour = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    if (shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown)
        colour = colour.contrasting (shouldDrawButtonAsDown ? 0.2f : 0.05f);

    // The tab is drawn on a 10 by 23 unit shape, with the right edge from 1.5 to 21.5, then
    // stretched to the bounds less half a pixel per side. A 30 x 24 button gets the target 0.5,
    // 0.5, 29, 23.
    juce::Path tab;
    tab.startNewSubPath (0.0f, 0.0f);
    tab.lineTo (10.0f, 1.5f);
    tab.lineTo (10.0f, 21.5f);
    tab.lineTo (0.0f, 23.0f);
    tab.closeSubPath();

    const auto area = button.getLocalBounds().toFloat();
    const juce::Rectangle<float> target (area.getX() + 0.5f,
                                         area.getY() + 0.5f,
                                         juce::jmax (0.0f, area.getWidth() - 1.0f),
                                         juce::jmax (0.0f, area.getHeight() - 1.0f));
    tab.applyTransform (
        juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit).getTransformToFit (tab.getBounds(), target));

    g.setColour (colour);
    g.fillPath (tab);
    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.strokePath (tab, juce::PathStrokeType (2.0f));
}
