#pragma once

#include "CCControllerItemStruct.h"
#include "NoteItemStruct.h"
#include "PanelColumn.h"
#include "PressureTuneItemStruct.h"
#include "VibratoTuneItemStruct.h"
#include "widgets/SeperatorSection.h"

/** The MIDI settings of a single key: channel, base note, pressure and vibrato, and its five controllers. */
class KeyMidiPanel : public SettingsPanel
{
public:
    KeyMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    TitleSection midiTitle{{}, false, false};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    TitleSection noteTitle{{}, false, false};
    NoteItemStruct note;
    SeperatorSection expressivitySeparator;
    TitleSection expressivityTitle{{}, false, false};
    PressureTuneItemStruct pressure;
    VibratoTuneItemStruct vibrato;
    SeperatorSection controlChangeSeparator;
    TitleSection controlChangeTitle{{}, false, false};
    CCPressureItemStruct ccPressure;
    CCXAbsoluteItemStruct ccXAbsolute;
    CCYAbsoluteItemStruct ccYAbsolute;
    CCXRelativeItemStruct ccXRelative;
    CCYRelativeItemStruct ccYRelative;

    // Pages before the bars that show them: a bar must go first.
    ItemPanel pressurePage, vibratoPage, ccPressurePage, ccXAbsolutePage, ccYAbsolutePage, ccXRelativePage,
        ccYRelativePage;
    ToggleButtonsBar expressivityBar, ccAbsoluteBar, ccRelativeBar;

private:
    PanelColumn column{*this};
    juce::ValueTree attributes;
};
