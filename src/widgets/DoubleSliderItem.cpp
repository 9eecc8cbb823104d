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

    const auto storedMin = propertyHolder->getValueIntFromTree (valueTree);
    const auto storedMax = maxPropertyHolder->getValueIntFromTree (valueTree);

    // Only shown, never reported: a refresh must not write. The slider cuts a thumb at the other one, so the thumbs
    // are first opened to the whole range; then a stored pair in order shows exactly, whatever was shown before,
    // and a minimum above its maximum shows both thumbs at the minimum while the tree keeps the pair as it is. The
    // numbers tell the stored values.
    slider.setMinValue (slider.getMinimum(), juce::dontSendNotification, false);
    slider.setMaxValue (slider.getMaximum(), juce::dontSendNotification, false);
    slider.setMinValue (static_cast<double> (storedMin), juce::dontSendNotification, false);
    slider.setMaxValue (static_cast<double> (storedMax), juce::dontSendNotification, false);

    SliderLabels::placeAtThumb (slider, static_cast<float> (slider.getMinValue()), minValueLabel, true, storedMin);
    SliderLabels::placeAtThumb (slider, static_cast<float> (slider.getMaxValue()), maxValueLabel, false, storedMax);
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
    // Refreshes do not notify, so this is the user moving a thumb: both values are written as the slider shows them
    // (an unordered stored pair becomes the ordered pair on show, which is what the user moved).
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

    // A bound row tells the stored values, also a pair the slider cannot show as it is.
    if (propertyHolder != nullptr && maxPropertyHolder != nullptr && valueTree.isValid())
    {
        updateFromProperty();
        return;
    }

    setValueLabel (static_cast<float> (slider.getMinValue()), minValueLabel, true);
    setValueLabel (static_cast<float> (slider.getMaxValue()), maxValueLabel, false);
}
