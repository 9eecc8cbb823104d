/*
 * Paints a selection frame in a colour that setActivated picks and paint uses on the next repaint.
 * The frame is a rounded stroke kept fully inside the component's bounds, and its thickness and
 * corner radius are fixed at construction.
 */
#include "editor/SelectBorderElement.h"

SelectBorderElement::SelectBorderElement (int thicknessToUse, float selectedAlphaToUse, int cornerSizeToUse)
    : thickness (thicknessToUse)
    , selectedAlpha (selectedAlphaToUse)
    , cornerSize (cornerSizeToUse)
{
}

void SelectBorderElement::setActivated (bool activated)
{
    // The selected alpha scales white's full alpha, so 0.5 gives half-transparent white.
    borderColour = activated ? juce::Colours::white.withMultipliedAlpha (selectedAlpha) : juce::Colours::darkgrey;
}

void SelectBorderElement::paint (juce::Graphics& g)
{
    g.setColour (borderColour);
    drawRoundedRectangleInside (g, getLocalBounds().toFloat(), (float) cornerSize, (float) thickness);
}

void SelectBorderElement::drawRoundedRectangleInside (juce::Graphics& g,
                                                      juce::Rectangle<float> const& r,
                                                      float cornerSize,
                                                      float thickness)
{
    // A stroke is centred on its path: inset by half the thickness so the outer edge meets r.
    const juce::Rectangle<float> inside (r.getX() + thickness / 2.0f,
                                         r.getY() + thickness / 2.0f,
                                         juce::jmax (0.0f, r.getWidth() - thickness),
                                         juce::jmax (0.0f, r.getHeight() - thickness));
    // For a 2-pixel line on a 100 x 50 box, the path is (1, 1, 98, 48), so the stroke spans 0 to
    // 100 by 0 to 50.
    g.drawRoundedRectangle (inside, cornerSize, thickness);
}
