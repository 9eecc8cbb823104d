#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The window's content until the editor screen exists: an empty area in the window background colour. */
class StartupPlaceholder : public juce::Component
{
public:
    static constexpr juce::uint32 backgroundColour = 0xff242428;

    StartupPlaceholder();
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StartupPlaceholder)
};
