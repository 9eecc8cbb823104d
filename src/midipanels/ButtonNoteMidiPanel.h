#pragma once

#include "ButtonTypeRow.h"
#include "NoteItemStruct.h"
#include "PanelColumn.h"
#include "widgets/CheckboxItem.h"

/** The MIDI settings of a note button: its kind, channel, latching and note. */
class ButtonNoteMidiPanel : public SettingsPanel
{
public:
    /** The canvas is the pad canvas whose selected button the "Type" list changes. */
    explicit ButtonNoteMidiPanel (juce::Component& canvas);

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}
    void updateHideShowItems() override {}

    /** The user picked a kind in "Type". */
    void buttonTypeChanged (const juce::String& text, const int& value);

    ButtonTypeRow type;
    TitleSection midiTitle{{}, false, false};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    CheckboxItem latched{{}, nullptr, ItemComponent::Default};
    TitleSection noteTitle{{}, false, false};
    NoteItemStruct note;

private:
    PanelColumn column{*this};
};
