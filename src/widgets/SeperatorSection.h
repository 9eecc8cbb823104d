#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A 10-pixel row that paints a thin horizontal line, inset from both ends by its padding. */
class SeperatorSection : public juce::Component
{
public:
    /** The fixed underlying type makes every int a value of the type, so setTyle can ignore an unknown one. */
    enum SeperatorStyle : int
    {
        Gradient = 0, // violet to pink, padding 65
        Plain = 1     // dark grey, padding 10 (inside the settings panels)
    };

    SeperatorSection();

    /** Applies the padding and colours of a style; any other value changes nothing. */
    void setTyle (SeperatorStyle style);

    /** 0 lets the line run over the whole width. */
    void setPaddingWidth (int padding) noexcept { paddingWidth = padding; }

    void showItemComponent (bool shouldBeShown) noexcept { shown = shouldBeShown; }
    int getTotalHeight() const noexcept { return shown ? 10 : 0; }

    int getPaddingWidth() const noexcept { return paddingWidth; }
    juce::Colour getStartColour() const noexcept { return startColour; }
    juce::Colour getEndColour() const noexcept { return endColour; }

    void paint (juce::Graphics& g) override;

private:
    int paddingWidth = 65;
    juce::Colour startColour{0xff9500ff};
    juce::Colour endColour{0xffff21a6};
    bool shown = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeperatorSection)
};
