/*
 * Converts a note's root and base octave between the one-byte record and a "Note" node; reading
 * cuts each property to four bits, so a base octave of 18 becomes 2.
 */
#include "NoteInterface.h"
#include "RecordConversion.h"

juce::ValueTree NoteInterface::createTreeFromDataStruct (const Note& record)
{
    auto node = conversion::makeNode<NoteInterface>();
    conversion::setField (node, propRoot, conversion::asInt (record.getRoot()));
    conversion::setField (node, propBaseOctave, record.getBaseOctave());
    return node;
}

void NoteInterface::createDataStruct (const juce::ValueTree& tree, Note& record)
{
    record.setRoot (static_cast<Note::Root> (conversion::readByte (tree, propRoot)));
    record.setBaseOctave (conversion::readByte (tree, propBaseOctave));
}
