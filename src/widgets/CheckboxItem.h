#pragma once

#include "ItemComponent.h"

/**
    A row with a toggle at its right end. The toggle shows (value != 0) XOR inverted; a click stores the toggle's state
    XOR inverted as 1 or 0. Rows labelled "Enabled" that edit a "disabled" property set inverted.
*/
class CheckboxItem : public ItemComponent, public juce::Button::Listener
{
public:
    CheckboxItem (const juce::String& text, PropertyHolderBase* descriptor, const ItemComponent::Type& style);
    ~CheckboxItem() override;

    void buttonClicked (juce::Button* button) override;

    void resizedChild (const juce::Rectangle<int>& editorBounds) override;
    void setupFromProperty() override;
    void updateFromProperty() override;

    juce::ToggleButton& getToggleButton() noexcept { return toggleButton; }

    /** Set by the owner after construction: the toggle shows and writes the opposite of the stored value. */
    bool inverted = false;

private:
    juce::ToggleButton toggleButton;
    int toggleWidth = 30;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CheckboxItem)
};
