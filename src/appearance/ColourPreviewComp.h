#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ColourSelectorTriangle;

/** The strip above the picker: the caption "Hex", the colour as six hexadecimal digits (typeable) and a patch. */
class ColourPreviewComp : public juce::Component, private juce::Label::Listener
{
public:
    ColourPreviewComp (ColourSelectorTriangle& owner, bool editable);
    ~ColourPreviewComp() override;

    /** Shows the owner's colour when it is not the one shown. */
    void updateIfNeeded();

    /** Takes a typed hexadecimal colour (fewer digits read as a smaller number) as the owner's colour, opaque. */
    void updateColourIfNecessary (const juce::String& text);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label& getColourLabel() noexcept { return colourLabel; }
    juce::Label& getCaptionLabel() noexcept { return captionLabel; }

private:
    void labelTextChanged (juce::Label*) override {}
    void editorShown (juce::Label*, juce::TextEditor& editor) override;
    void editorHidden (juce::Label*, juce::TextEditor& editor) override;

    ColourSelectorTriangle& owner;
    int textWidth = 0;
    juce::Colour currentColour;
    juce::Font font{14.0f, juce::Font::plain};
    juce::Label colourLabel;
    juce::Label captionLabel{{}, "Hex"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourPreviewComp)
};
