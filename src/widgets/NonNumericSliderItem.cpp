/*
 * Binds a horizontal slider without a number box to an integer property, with a fixed text at each
 * end of the track. The descriptor supplies the range in setupFromProperty and the shown value in
 * updateFromProperty, which moves the slider silently. Only a report from the slider itself, in
 * sliderValueChanged, writes the value into the tree through the descriptor and then announces the
 * change.
 */
#include "NonNumericSliderItem.h"

#include "SliderLabels.h"

NonNumericSliderItem::NonNumericSliderItem (const juce::String& text,
                                            const juce::String& minText,
                                            const juce::String& maxText,
                                            PropertyHolderBase* descriptor,
                                            const ItemComponent::Type& style)
{
    slider.addListener (this);
    addAndMakeVisible (slider);

    minLabel.setText (minText, juce::dontSendNotification);
    SliderLabels::style (minLabel, juce::Justification::left);
    addAndMakeVisible (minLabel);

    maxLabel.setText (maxText, juce::dontSendNotification);
    SliderLabels::style (maxLabel, juce::Justification::right);
    addAndMakeVisible (maxLabel);

    setPropertyAndName (text, descriptor, style);
}

NonNumericSliderItem::~NonNumericSliderItem()
{
    // Detaches from both the slider and the tree, so neither can call back into a row that is
    // being destroyed.
    slider.removeListener (this);
    valueTree.removeListener (this);
}

void NonNumericSliderItem::SetMinAndMaxLabels (const juce::String& minText, const juce::String& maxText)
{
    minLabel.setText (minText, juce::dontSendNotification);
    maxLabel.setText (maxText, juce::dontSendNotification);
}

void NonNumericSliderItem::setupFromProperty()
{
    // Without a descriptor the slider keeps its default range; the interval 0.0 leaves it
    // continuous, so the value written later is cut to an integer.
    if (propertyHolder != nullptr)
        slider.setRange (
            static_cast<double> (propertyHolder->getMinInt()), static_cast<double> (propertyHolder->getMaxInt()), 0.0);
}

void NonNumericSliderItem::updateFromProperty()
{
    // Only shown, without a change report: only the user's own moves of the slider write.
    if (propertyHolder != nullptr)
        slider.setValue (static_cast<double> (propertyHolder->getValueIntFromTree (valueTree)),
                         juce::dontSendNotification);
}

void NonNumericSliderItem::sliderValueChanged (juce::Slider*)
{
    if (propertyHolder == nullptr)
        return;

    // The value is truncated towards zero, so a thumb at 3.7 stores 3; the write goes through the
    // row's undo manager before the change is announced.
    propertyHolder->setValueIntToTree (valueTree, static_cast<juce::int64> (slider.getValue()), undoManager, false);
    notifyPropertyChanging (propertyHolder->getProperty());
}

void NonNumericSliderItem::resizedChild (const juce::Rectangle<int>& r)
{
    slider.setBounds (r);
    // Both labels take the same strip, 10 pixels above the slider; their left and right
    // justification puts the two texts at opposite ends.
    const auto textArea = slider.getBounds().translated (0, -10);
    minLabel.setBounds (textArea);
    maxLabel.setBounds (textArea);
}
