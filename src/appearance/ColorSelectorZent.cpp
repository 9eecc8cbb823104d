/*
 * Wraps the triangle picker, sizes it to fill this component, and relays each change broadcast
 * from it to the registered listeners as colorChanged with the current colour.
 */
#include "ColorSelectorZent.h"

#include <algorithm>

ColorSelectorZent::ColorSelectorZent()
{
    selector.setName ("Color Selector");
    selector.addChangeListener (this);
    addAndMakeVisible (selector);
    // In JUCE sendNotification is synchronous, and no listener is registered yet, so this start
    // colour reaches only this object's own callback, which tells nobody.
    selector.setCurrentColour (juce::Colours::green, juce::sendNotification);
}

ColorSelectorZent::~ColorSelectorZent()
{
    selector.removeChangeListener (this);
}

void ColorSelectorZent::setColor (const juce::Colour& colour, bool notify)
{
    // Without notify the picker changes silently and no listener hears of it.
    selector.setCurrentColour (colour, notify ? juce::sendNotificationAsync : juce::dontSendNotification);
}

void ColorSelectorZent::addListener (ColorSelectorZentListener* listener)
{
    listeners.push_back (listener);
}

void ColorSelectorZent::removeListener (ColorSelectorZentListener* listener)
{
    listeners.erase (std::remove (listeners.begin(), listeners.end(), listener), listeners.end());
}

void ColorSelectorZent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &selector)
        return;

    // By index: a listener may register another while it is told.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->colorChanged (selector.getCurrentColour());
}

void ColorSelectorZent::resized()
{
    selector.setBounds (getLocalBounds());
}
