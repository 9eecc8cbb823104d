#pragma once

#include "PanelColumn.h"
#include "widgets/ListSelectorItem.h"

/** The session-controller grid's one MIDI setting: the size of its clip cells. */
class AbletonLaunchPadMidiPanel : public SettingsPanel
{
public:
    AbletonLaunchPadMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}
    void updateHideShowItems() override {}

    ListSelectorItem zoom{{}, nullptr, ItemComponent::Default};

private:
    PanelColumn column{*this};
};
