/*
 * Builds the note button panel: a type row, channel and latch rows, then a note group added to the
 * column as one unit. updateAllElementStates binds channel and latch to the element's grid
 * attributes. It binds the note group through bindGroup with the note identifier, then resets the
 * type list.
 */
#include "ButtonNoteMidiPanel.h"

#include "MidiPanelBinding.h"
#include "SettingsPanelUtils.h"
#include "model/ButtonNoteAttributesInterface.h"
#include "model/NoteInterface.h"

ButtonNoteMidiPanel::ButtonNoteMidiPanel (juce::Component& canvas)
    : SettingsPanel ("Button Note")
    , type (canvas, GridElement::Type::ButtonNote)
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    // The type list is bound to no property; a pick only asks the canvas to change the kind.
    type.list.onItemSelected = [this] (const juce::String& text, const int& value) { buttonTypeChanged (text, value); };
    column.add (type.list);

    midiTitle.setTitle ("Midi");
    column.add (midiTitle);
    channel.setPropertyAndName ("Channel", &ButtonNoteAttributesInterface::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);
    column.add (channel);
    latched.setPropertyAndName ("Latched", &ButtonNoteAttributesInterface::propLatched, ItemComponent::Default);
    column.add (latched);
    noteTitle.setTitle ("Note");
    column.add (noteTitle);
    column.addGroup (note);
}

void ButtonNoteMidiPanel::updateAllElementStates()
{
    const auto attributes = MidiPanelBinding::getGridElementAttributes (elementTree);
    channel.setPropertyCallback (attributes, undoManager);
    latched.setPropertyCallback (attributes, undoManager);
    MidiPanelBinding::bindGroup (note, attributes, NoteInterface::treeIdentifer, undoManager);
    type.showOwnKind();
    // updateHideShowItems is empty here, but it is still called so the steps run in the same order
    // as in the other button panels.
    updateHideShowItems();
}

void ButtonNoteMidiPanel::buttonTypeChanged (const juce::String&, const int& value)
{
    type.switchTo (value);
}

void ButtonNoteMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
