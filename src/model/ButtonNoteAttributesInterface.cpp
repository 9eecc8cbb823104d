/*
 * Converts note button attributes. Channel, group and latch are properties of the
 * "ButtonNoteAttributes" node, while the note is a single Note child handled by NoteInterface.
 */
#include "ButtonNoteAttributesInterface.h"

#include "NoteInterface.h"
#include "RecordConversion.h"

void ButtonNoteAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    // Note is the only listed child type, so a valid node has a Note child and no child of another
    // type.
    array.push_back (NoteInterface::getTreeIdentifier());
}

juce::ValueTree
ButtonNoteAttributesInterface::createTreeFromDataStruct (const GridElement::ButtonNoteAttributes& record)
{
    auto node = conversion::makeNode<ButtonNoteAttributesInterface>();
    conversion::setField (node, propMidiChannel, record.getMidiChannel());
    conversion::setField (node, propMidiGroup, record.getMidiGroup());
    conversion::setField (node, propLatched, record.getLatched());
    node.appendChild (NoteInterface::createTreeFromDataStruct (record.getNote()), nullptr);
    return node;
}

void ButtonNoteAttributesInterface::createDataStruct (const juce::ValueTree& tree,
                                                      GridElement::ButtonNoteAttributes& record)
{
    record.setMidiChannel (conversion::readByte (tree, propMidiChannel));
    record.setMidiGroup (conversion::readByte (tree, propMidiGroup));
    record.setLatched (conversion::readFlag (tree, propLatched));
    // The note is converted in place into the record's own note, through the non-const getNote.
    NoteInterface::createDataStruct (conversion::firstChild<NoteInterface> (tree), record.getNote());
}
