#include "ColourSpaceMarker.h"

ColourSpaceMarker::ColourSpaceMarker()
{
    setInterceptsMouseClicks (false, false);
}

void ColourSpaceMarker::paint (juce::Graphics& g)
{
    // A dark and a light circle, so the marker shows on every colour.
    g.setColour (juce::Colour::greyLevel (0.1f));
    g.drawEllipse (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f, 1.0f);
    g.setColour (juce::Colour::greyLevel (0.9f));
    g.drawEllipse (2.0f, 2.0f, (float) getWidth() - 4.0f, (float) getHeight() - 4.0f, 1.0f);
}
