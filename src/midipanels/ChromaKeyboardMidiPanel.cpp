/*
 * Builds the piano keyboard's MIDI panel from the shared KeyboardMidiRows. It binds them to the
 * selected element's tree, reruns their hide rule on switch keys and passes MPE edits to the rows.
 */
#include "ChromaKeyboardMidiPanel.h"

ChromaKeyboardMidiPanel::ChromaKeyboardMidiPanel()
    : SettingsPanel ("Keyboard")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);
    rows.addTo (column, [this] { updateHideShowItems(); });
    rows.mpe.onPropertyChanging = [this] (juce::ValueTree& tree, const juce::Identifier& key)
    { propertyIsChangingCallback (tree, key); };
    // Hidden once here; updateHideShow never changes the scale row or the note root, so they stay
    // hidden.
    rows.scale.showItemComponent (false);
    rows.note.root.showItemComponent (false);
}

void ChromaKeyboardMidiPanel::updateAllElementStates()
{
    rows.bind (elementTree, undoManager);
    updateHideShowItems();
}

void ChromaKeyboardMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    if (KeyboardMidiRows::isSwitchKey (key))
        updateHideShowItems();
}

void ChromaKeyboardMidiPanel::updateHideShowItems()
{
    rows.updateHideShow (elementTree);
    resized();
}

void ChromaKeyboardMidiPanel::propertyIsChangingCallback (juce::ValueTree& tree, const juce::Identifier& key)
{
    rows.mpeEdited (tree, key, undoManager);
}

void ChromaKeyboardMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
