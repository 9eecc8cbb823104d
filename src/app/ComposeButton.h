#pragma once

#include "editor/ElementType.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A palette button: a picture and a label. Dragging it drags its element kind (as an int in a juce::var) from the
    nearest drag-and-drop container; a click does nothing. */
class ComposeButton : public juce::DrawableButton
{
public:
    static constexpr juce::uint32 labelColour = 0xffc4c4c4;

    /** The three colours are accepted for the palette's callers and not used. */
    ComposeButton (ElementType elementType, const juce::String& label, juce::Colour, juce::Colour, juce::Colour);

    ElementType getElementType() const noexcept { return elementType; }
    const juce::String& getLabelText() const noexcept { return labelText; }
    juce::Label& getLabel() noexcept { return label; }

    void paintButton (juce::Graphics&, bool, bool) override {}
    void resized() override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    ElementType elementType;
    juce::String labelText;
    juce::Label label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComposeButton)
};
