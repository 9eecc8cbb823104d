#pragma once

#include "PanelColumn.h"
#include "widgets/ListSelectorItem.h"

/** The API zone's one MIDI setting: the index under which other software addresses the zone. */
class APIZoneMidiPanel : public SettingsPanel
{
public:
    APIZoneMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}
    void updateHideShowItems() override {}

    ListSelectorItem zoneIndex{{}, nullptr, ItemComponent::Default};

private:
    PanelColumn column{*this};
};
