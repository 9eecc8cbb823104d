#pragma once

#include "ItemComponent.h"

/** A slider row with a fixed text at each end ("Low" and "High", "Min" and "Max") instead of a number. */
class NonNumericSliderItem : public ItemComponent, public juce::Slider::Listener
{
public:
    NonNumericSliderItem (const juce::String& text,
                          const juce::String& minText,
                          const juce::String& maxText,
                          PropertyHolderBase* descriptor,
                          const ItemComponent::Type& style);
    ~NonNumericSliderItem() override;

    /** Replaces the texts at the two ends. */
    void SetMinAndMaxLabels (const juce::String& minText, const juce::String& maxText);

    void sliderValueChanged (juce::Slider* changed) override;

    void resizedChild (const juce::Rectangle<int>& editorBounds) override;
    void setupFromProperty() override;
    void updateFromProperty() override;

    juce::Slider& getSlider() noexcept { return slider; }
    juce::Label& getMinLabel() noexcept { return minLabel; }
    juce::Label& getMaxLabel() noexcept { return maxLabel; }

private:
    juce::Slider slider{juce::Slider::LinearHorizontal, juce::Slider::NoTextBox};
    juce::Label minLabel;
    juce::Label maxLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NonNumericSliderItem)
};
