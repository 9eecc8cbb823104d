/*
 * Fixed 1200×800 start size, painted entirely in the background colour.
 */
#include "app/StartupPlaceholder.h"

StartupPlaceholder::StartupPlaceholder()
{
    setSize (1200, 800);
}

void StartupPlaceholder::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}
