#pragma once

#include "HelpTextLookAndFeel.h"
#include "SeperatorSection.h"
#include "TitleSection.h"

/** The side help panel "LEARN": shows the help text of the control under the mouse. */
class SideInfoPanel : public juce::Component
{
public:
    static constexpr juce::uint32 backgroundColour = 0xff323238;
    /** The text's height while it fits; a longer text gets smaller, down to the smallest height. */
    static constexpr float textHeight = 15.0f;
    static constexpr float smallestTextHeight = 10.0f;

    SideInfoPanel();
    ~SideInfoPanel() override;

    /** Shows the text as it stands (line feeds break lines); the empty text clears the panel. */
    void setText (const juce::String& text);

    juce::String getText() const { return textLabel.getText(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

    TitleSection& getTitleSection() noexcept { return titleSection; }
    SeperatorSection& getSeparator() noexcept { return separator; }
    juce::Label& getTextLabel() noexcept { return textLabel; }

private:
    /** The help goes away when the mouse leaves its control, so there is no scrolling to the end of a long text:
        the font shrinks until the whole text fits the label. */
    void fitTextToLabel();

    HelpTextLookAndFeel textLookAndFeel;
    SeperatorSection separator;
    TitleSection titleSection{"LEARN", false, true};
    juce::Label textLabel;
    int cornerSize = 7;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SideInfoPanel)
};
