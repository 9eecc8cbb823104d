/*
 * Styles the labels of the slider rows and places a value label above or below the slider's thumb.
 */
#include "SliderLabels.h"

namespace SliderLabels
{
void style (juce::Label& label, juce::Justification justification)
{
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setFont (juce::Font (15.0f, juce::Font::plain));
    label.setJustificationType (justification);
    label.setInterceptsMouseClicks (false, false);
}

void placeAtThumb (const juce::Slider& slider, float v, juce::Label& label, bool below)
{
    placeAtThumb (slider, v, label, below, static_cast<juce::int64> (v));
}

void placeAtThumb (const juce::Slider& slider, float v, juce::Label& label, bool below, juce::int64 stored)
{
    const auto p = slider.getPositionOfValue (static_cast<double> (v));
    label.setText (juce::String (stored), juce::dontSendNotification);

    const auto bounds = slider.getBounds();
    const auto c = bounds.getY() + bounds.getHeight() / 2;
    const auto d = c / 3;
    // The thumb position is measured along the slider itself; adding the slider's x moves it into
    // the row, and subtracting 25 centres the 50-pixel label on it.
    const auto x = static_cast<int> (p + static_cast<float> (bounds.getX())) - 25;
    // For a slider at y 30 with height 30, the centre is 45 and the offset 15, so the label's top
    // is at 5 above the track or at 50 below it.
    const auto y = below ? d + c - 10 : d - 10;
    label.setBounds (x, y, 50, 20);
}
} // namespace SliderLabels
