#pragma once

#include "ItemComponent.h"

/**
    A row with a horizontal slider over the descriptor's range and the value as a number that follows the thumb.
    Every move of the slider by the user writes its integer part; a change in the tree is only shown, never written
    back (a stored value out of range stays as it is, shown at the nearer end with its own number).
*/
class SliderItem : public ItemComponent, public juce::Slider::Listener
{
public:
    SliderItem (const juce::String& text, PropertyHolderBase* descriptor, const ItemComponent::Type& style);
    ~SliderItem() override;

    void sliderValueChanged (juce::Slider* changed) override;

    /** Writes the value into the label and centres the label on the thumb, above the track or (below) under it. */
    void setValueLabel (float value, juce::Label& target, bool below);

    void resizedChild (const juce::Rectangle<int>& editorBounds) override;
    void setupFromProperty() override;
    void updateFromProperty() override;

    juce::Slider& getSlider() noexcept { return slider; }
    juce::Label& getValueLabel() noexcept { return valueLabel; }

private:
    juce::Slider slider{juce::Slider::LinearHorizontal, juce::Slider::NoTextBox};
    juce::Label valueLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderItem)
};
