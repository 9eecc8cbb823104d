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
    if (propertyHolder == nullptr)
        return;

    // Only shown: a refresh is no edit, so the slider must not report it (the report would write the shown value
    // back). A stored value the slider cannot reach stays in the tree; the number still tells it.
    const auto stored = propertyHolder->getValueIntFromTree (valueTree);
    slider.setValue (static_cast<double> (stored), juce::dontSendNotification);
    SliderLabels::placeAtThumb (slider, static_cast<float> (slider.getValue()), valueLabel, false, stored);
}

void SliderItem::sliderValueChanged (juce::Slider*)
{
    // Refreshes do not notify, so every report here is the user's (a drag, a click, a key).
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

    // A bound row tells the stored value, also one the slider cannot reach.
    if (propertyHolder != nullptr && valueTree.isValid())
        updateFromProperty();
    else
        setValueLabel (static_cast<float> (slider.getValue()), valueLabel, false);
}
