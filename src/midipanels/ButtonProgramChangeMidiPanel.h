#pragma once

#include "ButtonTypeRow.h"
#include "PanelColumn.h"
#include "widgets/CheckboxItem.h"
#include "widgets/SeperatorSection.h"

#include <array>

/**
    The MIDI settings of a program-change button: its kind, channel, latching and two program changes, each with a
    bank MSB, bank LSB and program that the user switches on one by one.
*/
class ButtonProgramChangeMidiPanel : public SettingsPanel
{
public:
    /** The canvas is the pad canvas whose selected button the "Type" list changes. */
    explicit ButtonProgramChangeMidiPanel (juce::Component& canvas);

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    /** The user picked a kind in "Type". */
    void buttonTypeChanged (const juce::String& text, const int& value);

    /** One value: the box that switches it on and the list that holds it, both with the value's name. */
    struct Value
    {
        CheckboxItem enabled{{}, nullptr, ItemComponent::Default};
        ListSelectorItem value{{}, nullptr, ItemComponent::Default};
    };

    ButtonTypeRow type;
    TitleSection midiTitle{{}, false, false};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    CheckboxItem latched{{}, nullptr, ItemComponent::Default};
    SeperatorSection separatorA, separatorB;
    TitleSection titleA{{}, false, false};
    TitleSection titleB{{}, false, false};
    /** Bank MSB, bank LSB and program of A, then of B. */
    std::array<Value, 6> values;

private:
    PanelColumn column{*this};
    juce::ValueTree attributes;
};
