#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The selection frame drawn over an element: dark grey normally, translucent white while selected. It ignores
    the mouse (its element turns its clicks off). */
class SelectBorderElement : public juce::Component
{
public:
    SelectBorderElement (int thickness, float selectedAlpha, int cornerSize);

    /** White with the selected alpha when activated, dark grey otherwise; does not repaint. */
    void setActivated (bool activated);

    juce::Colour getBorderColour() const noexcept { return borderColour; }

    void paint (juce::Graphics& g) override;

    /** Draws a rounded frame whose whole line lies inside the rectangle. */
    static void
    drawRoundedRectangleInside (juce::Graphics& g, juce::Rectangle<float> const& r, float cornerSize, float thickness);

private:
    int thickness;
    float selectedAlpha;
    int cornerSize;
    juce::Colour borderColour{juce::Colours::darkgrey};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectBorderElement)
};
