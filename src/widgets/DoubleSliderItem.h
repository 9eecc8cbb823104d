#pragma once

#include "ItemComponent.h"

/**
    A two-thumb slider row that edits a minimum and a maximum of one node, each through its own descriptor. The
    slider's range is that of the minimum's descriptor; the maximum's descriptor clamps the maximum when it is written.
    The stored pair is only shown: a minimum above its maximum stays in the tree (both thumbs at the minimum, each
    number telling its stored value) until the user moves a thumb, which writes both values as the slider shows them.
*/
class DoubleSliderItem : public ItemComponent, public juce::Slider::Listener
{
public:
    DoubleSliderItem (const juce::String& text,
                      PropertyHolderBase* minDescriptor,
                      PropertyHolderBase* maxDescriptor,
                      const ItemComponent::Type& style);
    ~DoubleSliderItem() override;

    using ItemComponent::setPropertyAndName;

    /** Gives the row its text and both descriptors. */
    void setPropertyAndName (const juce::String& text,
                             PropertyHolderBase* minDescriptor,
                             PropertyHolderBase* maxDescriptor,
                             const ItemComponent::Type& style);

    /** Binds both thumbs to the node; needs the maximum's descriptor. */
    void setPropertyCallback (juce::ValueTree tree, juce::UndoManager* undo) override;

    void sliderValueChanged (juce::Slider* changed) override;

    /** Writes the value into the label and centres the label on the thumb, above the track or (below) under it. */
    void setValueLabel (float value, juce::Label& target, bool below);

    void resizedChild (const juce::Rectangle<int>& editorBounds) override;
    void setupFromProperty() override;
    void updateFromProperty() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;

    PropertyHolderBase* getMaxPropertyHolder() const noexcept { return maxPropertyHolder; }
    juce::Slider& getSlider() noexcept { return slider; }
    juce::Label& getMinValueLabel() noexcept { return minValueLabel; }
    juce::Label& getMaxValueLabel() noexcept { return maxValueLabel; }

private:
    PropertyHolderBase* maxPropertyHolder = nullptr;
    juce::Slider slider{juce::Slider::TwoValueHorizontal, juce::Slider::NoTextBox};
    juce::Label minValueLabel;
    juce::Label maxValueLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DoubleSliderItem)
};
