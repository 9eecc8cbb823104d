#pragma once

#include "KeyboardMidiRows.h"

/**
    The MIDI settings of a piano keyboard: as the isomorphic keyboard's, but its keys follow the piano's own layout,
    so it offers no scale, root note or line offset; of the scale section only "Octave" is shown.
*/
class ChromaKeyboardMidiPanel : public SettingsPanel
{
public:
    ChromaKeyboardMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    /** Runs after every edit of the "MPE" row with its bound node and key. */
    void propertyIsChangingCallback (juce::ValueTree& tree, const juce::Identifier& key);

    KeyboardMidiRows rows{SettingsPanelUtils::ScaleList::PianoMidi, false};

private:
    PanelColumn column{*this};
};
