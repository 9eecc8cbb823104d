/*
 * Shows the credits panel centred over a dimmed full-size layer and hides the layer on a press
 * outside the panel.
 */
#include "app/ZentUpdatePopUpContainer.h"

ZentUpdatePopUpContainer::ZentUpdatePopUpContainer()
{
    // Listening to children as well means presses on the panel also reach mouseDown, which filters
    // them by eventComponent.
    addMouseListener (this, true);
    addAndMakeVisible (panel);
    setInterceptsMouseClicks (true, true);
    panel.setInterceptsMouseClicks (true, true);
}

ZentUpdatePopUpContainer::~ZentUpdatePopUpContainer()
{
    removeMouseListener (this);
}

void ZentUpdatePopUpContainer::openUpdateWindow()
{
    setVisible (true);
    toFront (false);
}

void ZentUpdatePopUpContainer::mouseDown (const juce::MouseEvent& event)
{
    // Only the dimmed area around the panel closes the pop-up.
    if (event.eventComponent == this)
        setVisible (false);
}

void ZentUpdatePopUpContainer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (dimColour));
}

void ZentUpdatePopUpContainer::resized()
{
    // For an 800 by 600 window, the 400 by 300 panel sits at 200, 150.
    panel.setBounds (getWidth() / 2 - panelWidth / 2, getHeight() / 2 - panelHeight / 2, panelWidth, panelHeight);
}
