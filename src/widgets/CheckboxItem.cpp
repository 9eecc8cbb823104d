/*
 * Binds a toggle to an integer property: a refresh sets the toggle silently from the stored value,
 * and a click writes 1 or 0 through the descriptor and then reports the edit.
 */
#include "CheckboxItem.h"

CheckboxItem::CheckboxItem (const juce::String& text, PropertyHolderBase* descriptor, const ItemComponent::Type& style)
{
    toggleButton.addListener (this);
    addAndMakeVisible (toggleButton);
    setPropertyAndName (text, descriptor, style);
}

CheckboxItem::~CheckboxItem()
{
    toggleButton.removeListener (this);
    valueTree.removeListener (this);
}

void CheckboxItem::setupFromProperty() {}

void CheckboxItem::updateFromProperty()
{
    if (propertyHolder == nullptr)
        return;

    // Any nonzero value counts as on. For example, a stored 5 shows as on, or as off when inverted
    // is set.
    const auto on = (propertyHolder->getValueIntFromTree (valueTree) != 0) != inverted;
    // Only shown: a flip made here is no click, so nothing is written (a stored 5 stays 5 until the user clicks).
    toggleButton.setToggleState (on, juce::dontSendNotification);
}

void CheckboxItem::buttonClicked (juce::Button* button)
{
    if (button != &toggleButton || propertyHolder == nullptr)
        return;

    // Example: with inverted set, a ticked toggle writes 0.
    const auto value = toggleButton.getToggleState() != inverted ? 1 : 0;
    propertyHolder->setValueIntToTree (valueTree, static_cast<juce::int64> (value), undoManager, false);
    notifyPropertyChanging (propertyHolder->getProperty());
}

void CheckboxItem::resizedChild (const juce::Rectangle<int>& r)
{
    // The toggle sits at the right edge and is at most 30 pixels wide. In a narrower area it takes
    // the whole width.
    const auto w = juce::jmin (toggleWidth, r.getWidth());
    toggleButton.setBounds (r.getX() + r.getWidth() - w, r.getY(), w, r.getHeight());
}
