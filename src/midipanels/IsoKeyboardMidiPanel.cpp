/*
 * Builds the isomorphic keyboard's MIDI panel. The KeyboardMidiRows do the building, binding and
 * hide rule, and the panel hands them its column, the selected element's tree and its undo
 * manager, then lays out again.
 */
#include "IsoKeyboardMidiPanel.h"

IsoKeyboardMidiPanel::IsoKeyboardMidiPanel()
    : SettingsPanel ("Keygrid")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);
    rows.addTo (column, [this] { updateHideShowItems(); });
    // MPE edits go to mpeEdited, which may rewrite the glissando pitch-bend range.
    rows.mpe.onPropertyChanging = [this] (juce::ValueTree& tree, const juce::Identifier& key)
    { propertyIsChangingCallback (tree, key); };
}

void IsoKeyboardMidiPanel::updateAllElementStates()
{
    rows.bind (elementTree, undoManager);
    updateHideShowItems();
}

void IsoKeyboardMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    // Only keys that isSwitchKey accepts can change which rows show.
    if (KeyboardMidiRows::isSwitchKey (key))
        updateHideShowItems();
}

void IsoKeyboardMidiPanel::updateHideShowItems()
{
    rows.updateHideShow (elementTree);
    resized();
}

void IsoKeyboardMidiPanel::propertyIsChangingCallback (juce::ValueTree& tree, const juce::Identifier& key)
{
    rows.mpeEdited (tree, key, undoManager);
}

void IsoKeyboardMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
