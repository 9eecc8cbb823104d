#pragma once

#include "KeyboardMidiRows.h"

/**
    The MIDI settings of an isomorphic keyboard: channel and MPE, scale, base note and line offset, the CC 74 section
    under MPE, the expressive tunes and the controllers. The sequencer and drum-pad panels are built on it.
*/
class IsoKeyboardMidiPanel : public SettingsPanel
{
public:
    IsoKeyboardMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    /** Runs after every edit of the "MPE" row with its bound node and key. */
    void propertyIsChangingCallback (juce::ValueTree& tree, const juce::Identifier& key);

    KeyboardMidiRows rows{SettingsPanelUtils::ScaleList::Isomorphic, true};

private:
    PanelColumn column{*this};
};
