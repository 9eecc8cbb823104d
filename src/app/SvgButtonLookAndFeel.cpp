/*
 * Draws the face with ToolButtonLookAndFeel's shape, ignoring hover and press.
 */
#include "app/SvgButtonLookAndFeel.h"

#include "app/ToolButtonLookAndFeel.h"

void SvgButtonLookAndFeel::drawButtonBackground (
    juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool, bool)
{
    ToolButtonLookAndFeel::drawFace (g, button, backgroundColour);
}
