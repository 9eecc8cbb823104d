/*
 * Shows the update panel centred on a dimmed overlay and owns that panel, which is also the MIDI
 * input callback it hands out. The overlay listens to its own mouse events and its children's, so
 * mouseDown must check which component was clicked. Only a click on the overlay itself hides it.
 * resized keeps the panel at its fixed size in the middle.
 */
#include "device/RuviUpdatePopUpContainer.h"

#include "device/RuviUpdateGUI.h"

RuviUpdatePopUpContainer::RuviUpdatePopUpContainer (MidiSysexInterface* deviceLink)
    : panel (std::make_unique<RuviUpdateGUI> (deviceLink, this))
{
    addAndMakeVisible (*panel);
    setInterceptsMouseClicks (true, true);
    panel->setInterceptsMouseClicks (true, true);
    // Clicks on the panel reach mouseDown too; only those on the dimmed area itself close the pop-up.
    addMouseListener (this, true);
    setVisible (false);
}

RuviUpdatePopUpContainer::~RuviUpdatePopUpContainer()
{
    // The constructor registered this component as its own listener, so it is removed before
    // destruction.
    removeMouseListener (this);
}

void RuviUpdatePopUpContainer::openUpdateWindow()
{
    if (isVisible())
    {
        setVisible (false);
        return;
    }
    setVisible (true);
    toFront (false);
    panel->updateFileText ({});
}

RuviUpdateGUI& RuviUpdatePopUpContainer::getUpdateGUI() noexcept
{
    return *panel;
}

juce::MidiInputCallback* RuviUpdatePopUpContainer::getMidiInputCallback() noexcept
{
    return panel.get();
}

void RuviUpdatePopUpContainer::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent == this)
        setVisible (false);
}

void RuviUpdatePopUpContainer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x80242428));
}

void RuviUpdatePopUpContainer::resized()
{
    // A 1000 by 700 overlay places the 450 by 350 panel at 275, 175.
    panel->setBounds (getLocalBounds().withSizeKeepingCentre (kPanelWidth, kPanelHeight));
}
