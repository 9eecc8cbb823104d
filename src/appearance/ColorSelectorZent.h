#pragma once

#include "ColorSelectorZentListener.h"
#include "ColourSelectorTriangle.h"

#include <vector>

/**
    The colour picker of the appearance panels. It never writes to the layout: it tells its listeners (the panels)
    every colour it settles on, asynchronously, and the panels write it into their selected colour row.
*/
class ColorSelectorZent : public juce::Component, public juce::ChangeListener
{
public:
    ColorSelectorZent();
    ~ColorSelectorZent() override;

    /** Shows the colour; with notify the listeners hear of it once the message loop delivers the change. */
    void setColor (const juce::Colour& colour, bool notify);
    juce::Colour getColor() const noexcept { return selector.getCurrentColour(); }

    /** Appends the listener (a listener added twice is told twice). */
    void addListener (ColorSelectorZentListener* listener);

    /** Removes every registration of the listener. */
    void removeListener (ColorSelectorZentListener* listener);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void resized() override;

    ColourSelectorTriangle& getSelector() noexcept { return selector; }

private:
    ColourSelectorTriangle selector{
        ColourSelectorTriangle::showColourPreview | ColourSelectorTriangle::editableColourPreview, 4, 7};
    std::vector<ColorSelectorZentListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColorSelectorZent)
};
