#pragma once

#include "widgets/SettingsPanel.h"

/** What the MIDI tab shows when no single element with a MIDI panel is selected: the background alone. */
class DefaultMidiPanel : public SettingsPanel
{
public:
    DefaultMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override {}
};
