#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Stands in the editor's right column until the tabbed element settings exist: an empty panel. */
class SettingsColumnPlaceholder : public juce::Component
{
public:
    static constexpr juce::uint32 panelColour = 0xff323238;

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (panelColour));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 7.0f);
    }
};
