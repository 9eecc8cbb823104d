/*
 * Sets up the base-note rows, a pitch-class list for the root and an octave row, in display order;
 * updateAllElementStates later points both rows at a node and its undo manager.
 */
#include "NoteItemStruct.h"

#include "SettingsPanelUtils.h"
#include "model/NoteInterface.h"

NoteItemStruct::NoteItemStruct()
{
    root.setPropertyAndName ("Root Note", &NoteInterface::propRoot, ItemComponent::Default);
    root.addItems (SettingsPanelUtils::rootNotelListItems);
    octave.setPropertyAndName ("Octave", &NoteInterface::propBaseOctave, ItemComponent::Default);

    itemComponents = {&root, &octave};
}

void NoteItemStruct::updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager)
{
    root.setPropertyCallback (tree, undoManager);
    octave.setPropertyCallback (tree, undoManager);
}
