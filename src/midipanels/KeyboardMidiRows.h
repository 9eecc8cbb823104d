#pragma once

#include "CC74TuneItemStruct.h"
#include "CCControllerItemStruct.h"
#include "GlissandoTuneItemStruct.h"
#include "NoteItemStruct.h"
#include "PanelColumn.h"
#include "PressureTuneItemStruct.h"
#include "SettingsPanelUtils.h"
#include "VibratoTuneItemStruct.h"
#include "widgets/SeperatorSection.h"

/**
    The rows of the keyboard MIDI panels, which differ only in which rows they hide for good, their scale list and
    whether they offer "Line offset": channel and MPE, scale and base note, the CC 74 section shown under MPE, the
    pressure, vibrato and glissando tunes and the five controllers. The panels own one each and forward to it.
*/
class KeyboardMidiRows
{
public:
    /** The number of line offsets the device can store (4 bits). */
    static constexpr int numLineOffsets = 16;

    KeyboardMidiRows (SettingsPanelUtils::ScaleList scaleList, bool offersLineOffset);

    /** Appends every entry, in display order, to the panel's column; pages change through the given reaction. */
    void addTo (PanelColumn& column, const std::function<void()>& onPageChange);

    /** Binds every row and group to the keyboard tree. */
    void bind (const juce::ValueTree& keyboard, juce::UndoManager* undo);

    /** The MPE-dependent rows, the channel's label and every group's "Enabled" rule; lays nothing out. */
    void updateHideShow (const juce::ValueTree& keyboard);

    /** True for the keys whose change alters what is shown. */
    static bool isSwitchKey (const juce::Identifier& key);

    /**
        The reaction to a user's edit of the "MPE" row, given its bound "KeyboardAttributes" node and the key: in the
        same undo step the glissando pitch-bend range becomes 48 with MPE on and 12 with MPE off.

        The row also reports the write-back it makes when its tick flips to show a stored value (binding, undo, redo,
        any other change); those are no edits and must not overwrite a range the user chose. They arrive before the
        panel has seen the new value, while a user's tick arrives after the panel has shown it.
    */
    void mpeEdited (juce::ValueTree& keyboardAttributes, const juce::Identifier& key, juce::UndoManager* undo);

    TitleSection midiTitle{{}, false, false};
    CheckboxItem mpe{{}, nullptr, ItemComponent::Default};
    ListSelectorItem mpeMaster{{}, nullptr, ItemComponent::Default};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    SeperatorSection scaleSeparator;
    TitleSection scaleTitle{{}, false, false};
    ListSelectorItem scale{{}, nullptr, ItemComponent::Default};
    NoteItemStruct note;
    ListSelectorItem lineOffset{{}, nullptr, ItemComponent::Default};
    SeperatorSection cc74Separator;
    TitleSection cc74Title{{}, false, false};
    CC74TuneItemStruct cc74;
    SeperatorSection expressivitySeparator;
    TitleSection expressivityTitle{{}, false, false};
    GlissandoTuneItemStruct glissando;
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
    ItemPanel glissandoPage, pressurePage, vibratoPage, ccPressurePage, ccXAbsolutePage, ccYAbsolutePage,
        ccXRelativePage, ccYRelativePage;
    ToggleButtonsBar expressivityBar, ccAbsoluteBar, ccRelativeBar;

private:
    const bool withLineOffset;
    bool mpeShown = false; // the switch as the view last showed it
};
