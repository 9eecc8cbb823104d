#include "DoubleSliderItem.h"

#include "SliderLabels.h"

DoubleSliderItem::DoubleSliderItem (const juce::String& text,
                                    PropertyHolderBase* minDescriptor,
                                    PropertyHolderBase* maxDescriptor,
                                    const ItemComponent::Type& style)
{
    slider.addListener (this);
    addAndMakeVisible (slider);
    SliderLabels::style (minValueLabel, juce::Justification::centred);
    addAndMakeVisible (minValueLabel);
    SliderLabels::style (maxValueLabel, juce::Justification::centred);
    addAndMakeVisible (maxValueLabel);
    maxPropertyHolder = maxDescriptor;
    ItemComponent::setPropertyAndName (text, minDescriptor, style);
}

DoubleSliderItem::~DoubleSliderItem()
{
    slider.removeListener (this);
    valueTree.removeListener (this);
}

void DoubleSliderItem::setPropertyAndName (const juce::String& text,
                                           PropertyHolderBase* minDescriptor,
                                           PropertyHolderBase* maxDescriptor,
                                           const ItemComponent::Type& style)
{
    maxPropertyHolder = maxDescriptor;
    ItemComponent::setPropertyAndName (text, minDescriptor, style);
}

void DoubleSliderItem::setPropertyCallback (juce::ValueTree tree, juce::UndoManager* undo)
{
    ItemComponent::setPropertyCallback (tree, undo);

    if (maxPropertyHolder != nullptr)
        valueTreePropertyChanged (valueTree, maxPropertyHolder->getProperty());
}

void DoubleSliderItem::setupFromProperty()
{
    if (propertyHolder != nullptr && maxPropertyHolder != nullptr)
        slider.setRange (
            static_cast<double> (propertyHolder->getMinInt()), static_cast<double> (propertyHolder->getMaxInt()), 0.0);
}

void DoubleSliderItem::updateFromProperty()
{
    if (propertyHolder == nullptr || maxPropertyHolder == nullptr)
        return;

    const auto newMin = static_cast<double> (propertyHolder->getValueIntFromTree (valueTree));
    const auto newMax = static_cast<double> (maxPropertyHolder->getValueIntFromTree (valueTree));

    // The slider keeps its thumbs ordered by cutting a value at the other thumb. Moving the value that goes away from
    // the other one first shows an ordered stored pair exactly even when both move past each other's old place (a redo
    // that raised both); otherwise the cut value would be written back, losing the stored value and the redo history.
    if (newMin > slider.getMaxValue())
    {
        slider.setMaxValue (newMax, juce::sendNotificationAsync, false);
        slider.setMinValue (newMin, juce::sendNotificationAsync, false);
    }
    else
    {
        slider.setMinValue (newMin, juce::sendNotificationAsync, false);
        slider.setMaxValue (newMax, juce::sendNotificationAsync, false);
    }
}

void DoubleSliderItem::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key)
{
    if (tree != valueTree || propertyHolder == nullptr || maxPropertyHolder == nullptr)
        return;

    if (key == propertyHolder->getProperty() || key == maxPropertyHolder->getProperty())
        updateFromProperty();
}

void DoubleSliderItem::sliderValueChanged (juce::Slider*)
{
    setValueLabel (static_cast<float> (slider.getMinValue()), minValueLabel, true);
    setValueLabel (static_cast<float> (slider.getMaxValue()), maxValueLabel, false);

    if (propertyHolder == nullptr || maxPropertyHolder == nullptr)
        return;

    // Both values are taken before writing: the first write refreshes the row from the tree at once, which may cut
    // the slider's other thumb until the second value is stored too.
    const auto minValue = static_cast<juce::int64> (slider.getMinValue());
    const auto maxValue = static_cast<juce::int64> (slider.getMaxValue());

    propertyHolder->setValueIntToTree (valueTree, minValue, undoManager, false);
    maxPropertyHolder->setValueIntToTree (valueTree, maxValue, undoManager, false);

    notifyPropertyChanging (propertyHolder->getProperty());
    notifyPropertyChanging (maxPropertyHolder->getProperty());
}

void DoubleSliderItem::setValueLabel (float value, juce::Label& target, bool below)
{
    SliderLabels::placeAtThumb (slider, value, target, below);
}

void DoubleSliderItem::resizedChild (const juce::Rectangle<int>& editorBounds)
{
    slider.setBounds (editorBounds);
    setValueLabel (static_cast<float> (slider.getMinValue()), minValueLabel, true);
    setValueLabel (static_cast<float> (slider.getMaxValue()), maxValueLabel, false);
}
