#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A title row of 30 pixels; hidden rows report height 0 and are given none by their panel. */
class TitleSection : public juce::Component
{
public:
    /**
        underlinedFont false gives "Avenir Next Demi Bold" at 12 pixels with extra kerning (every title of the
        program), true a 14-pixel underlined font; centred false puts the title at the left.
    */
    TitleSection (const juce::String& title, bool underlinedFont, bool centred);

    void setTitle (const juce::String& title);

    void showItemComponent (bool shouldBeShown) noexcept { shown = shouldBeShown; }
    int getTotalHeight() const noexcept { return shown ? 30 : 0; }

    juce::Label& getTitleLabel() noexcept { return titleLabel; }

    void resized() override;

private:
    juce::Label titleLabel;
    int verticalInset = 5;
    int horizontalInset = 5;
    bool shown = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TitleSection)
};
