#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives every child its whole area and lays each one out again. */
class TabPanel : public juce::Component
{
public:
    TabPanel() = default;

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabPanel)
};
