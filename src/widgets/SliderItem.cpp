#include "SliderItem.h"

#include "SliderLabels.h"

SliderItem::SliderItem (const juce::String& text, PropertyHolderBase* descriptor, const ItemComponent::Type& style)
{
    slider.addListener (this);
    addAndMakeVisible (slider);
    SliderLabels::style (valueLabel, juce::Justification::centred);
    addAndMakeVisible (valueLabel);
    setPropertyAndName (text, descriptor, style);
}

SliderItem::~SliderItem()
{
    slider.removeListener (this);
    valueTree.removeListener (this);
}

void SliderItem::setupFromProperty()
{
    if (propertyHolder != nullptr)
        slider.setRange (
            static_cast<double> (propertyHolder->getMinInt()), static_cast<double> (propertyHolder->getMaxInt()), 0.0);
}

void SliderItem::updateFromProperty()
{
    if (propertyHolder != nullptr)
        slider.setValue (static_cast<double> (propertyHolder->getValueIntFromTree (valueTree)),
                         juce::sendNotificationAsync);
}

void SliderItem::sliderValueChanged (juce::Slider*)
{
    setValueLabel (static_cast<float> (slider.getValue()), valueLabel, false);

    if (propertyHolder == nullptr)
        return;

    propertyHolder->setValueIntToTree (valueTree, static_cast<juce::int64> (slider.getValue()), undoManager, false);
    notifyPropertyChanging (propertyHolder->getProperty());
}

void SliderItem::setValueLabel (float value, juce::Label& target, bool below)
{
    SliderLabels::placeAtThumb (slider, value, target, below);
}

void SliderItem::resizedChild (const juce::Rectangle<int>& editorBounds)
{
    slider.setBounds (editorBounds);
    setValueLabel (static_cast<float> (slider.getValue()), valueLabel, false);
}
