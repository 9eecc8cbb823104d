#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look shared by the numbers and end texts of the slider rows. */
namespace SliderLabels
{
/** White, plain 15-pixel text that lets clicks and drags through to the slider below it. */
void style (juce::Label& label, juce::Justification justification);

/**
    Writes v (truncated towards zero) into the label and centres the label on the thumb of v, above the track or,
    with below set, under it. Coordinates are those of the row that holds both the slider and the label.
*/
void placeAtThumb (const juce::Slider& slider, float v, juce::Label& label, bool below);

/** The same, but the label reads the stored value: one the slider cannot reach is still told as it is. */
void placeAtThumb (const juce::Slider& slider, float v, juce::Label& label, bool below, juce::int64 stored);
} // namespace SliderLabels
