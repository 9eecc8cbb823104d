#pragma once

#include "ButtonTypeRow.h"
#include "PanelColumn.h"
#include "widgets/CheckboxItem.h"
#include "widgets/SeperatorSection.h"
#include "widgets/SliderItem.h"

/** The MIDI settings of a control-change button: its kind, channel, latching and two controller messages. */
class ButtonControlChangeMidiPanel : public SettingsPanel
{
public:
    /** The canvas is the pad canvas whose selected button the "Type" list changes. */
    explicit ButtonControlChangeMidiPanel (juce::Component& canvas);

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    /** The user picked a kind in "Type". */
    void buttonTypeChanged (const juce::String& text, const int& value);

    /** One controller message: its switch, controller number and value. */
    struct Message
    {
        SeperatorSection separator;
        TitleSection title{{}, false, false};
        CheckboxItem enabled{{}, nullptr, ItemComponent::Default};
        ListSelectorItem controller{{}, nullptr, ItemComponent::Default};
        SliderItem value{{}, nullptr, ItemComponent::Default};
    };

    ButtonTypeRow type;
    TitleSection midiTitle{{}, false, false};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    CheckboxItem latched{{}, nullptr, ItemComponent::Default};
    Message messageA, messageB;

private:
    PanelColumn column{*this};
    juce::ValueTree attributes;
};
