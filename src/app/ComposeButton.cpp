/*
 * A drawable button for one element type, with a centred text label along its bottom. Dragging it
 * starts a drag-and-drop in the nearest parent drag container, and the drag's description is the
 * element type as an int.
 */
#include "app/ComposeButton.h"

ComposeButton::ComposeButton (
    ElementType type, const juce::String& labelString, juce::Colour, juce::Colour, juce::Colour)
    : juce::DrawableButton (labelString, juce::DrawableButton::ImageOnButtonBackgroundOriginalSize)
    , elementType (type)
    , labelText (labelString)
{
    label.setText (labelString, juce::dontSendNotification);
    label.setFont (juce::Font ("Avenir", 15.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colour (labelColour));
    // Presses on the label belong to the button, so a drag can start anywhere on it.
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

void ComposeButton::resized()
{
    juce::DrawableButton::resized();
    // The label takes the bottom 20 pixels, or the whole height if the button is shorter.
    label.setBounds (getLocalBounds().removeFromBottom (juce::jmin (20, getHeight())));
}

void ComposeButton::mouseDrag (const juce::MouseEvent& event)
{
    juce::DrawableButton::mouseDrag (event);

    // Without a container, only the button's own drag handling runs. The active check stops later
    // drag events from starting a second drag.
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        if (!container->isDragAndDropActive())
            container->startDragging (juce::var (static_cast<int> (elementType)), this);
}
