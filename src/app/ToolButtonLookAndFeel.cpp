/*
 * Draws the bars' button faces. faceColour derives a colour from the button's focus, enabled
 * state, hover and press. drawFace fills the button's area with a rounded rectangle, squaring the
 * corners on connected edges and outlining connected buttons. drawButtonBackground chains the two,
 * so every state change shows in the face colour.
 */
#include "app/ToolButtonLookAndFeel.h"

juce::Colour ToolButtonLookAndFeel::faceColour (const juce::Button& button,
                                                juce::Colour backgroundColour,
                                                bool highlighted,
                                                bool down)
{
    // A focused, enabled button gets saturation ×1.3 and full alpha. An unfocused, disabled one
    // gets saturation ×0.9 and half alpha.
    auto colour = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    // Press moves the colour further toward its contrast than hover does, 0.2 against 0.05, and
    // press wins when both are set.
    if (down || highlighted)
        colour = colour.contrasting (down ? 0.2f : 0.05f);

    return colour;
}

void ToolButtonLookAndFeel::drawFace (juce::Graphics& g, juce::Button& button, juce::Colour colour)
{
    // Shrinking by half a pixel keeps the 1-pixel outline inside the button's bounds.
    const auto bounds = button.getLocalBounds().toFloat().reduced (0.5f);
    // Clamping to zero keeps a button smaller than a pixel from producing a negative size.
    const auto area = bounds.withSize (juce::jmax (0.0f, bounds.getWidth()), juce::jmax (0.0f, bounds.getHeight()));

    if (button.isConnectedOnLeft() || button.isConnectedOnRight() || button.isConnectedOnTop() ||
        button.isConnectedOnBottom())
    {
        const auto left = button.isConnectedOnLeft();
        const auto right = button.isConnectedOnRight();
        const auto top = button.isConnectedOnTop();
        const auto bottom = button.isConnectedOnBottom();

        juce::Path path;
        // A corner stays rounded only when neither of its two edges is connected: a button
        // connected on the left gets square top-left and bottom-left corners.
        path.addRoundedRectangle (area.getX(),
                                  area.getY(),
                                  area.getWidth(),
                                  area.getHeight(),
                                  cornerSize,
                                  cornerSize,
                                  !(left || top),
                                  !(right || top),
                                  !(left || bottom),
                                  !(right || bottom));
        g.setColour (colour);
        g.fillPath (path);
        // Only grouped buttons get an outline; a lone button is a plain fill.
        g.setColour (button.findColour (juce::ComboBox::outlineColourId));
        g.strokePath (path, juce::PathStrokeType (1.0f));
    }
    else
    {
        g.setColour (colour);
        g.fillRoundedRectangle (area, cornerSize);
    }
}

void ToolButtonLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                  juce::Button& button,
                                                  const juce::Colour& backgroundColour,
                                                  bool shouldDrawButtonAsHighlighted,
                                                  bool shouldDrawButtonAsDown)
{
    drawFace (g, button, faceColour (button, backgroundColour, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));
}
