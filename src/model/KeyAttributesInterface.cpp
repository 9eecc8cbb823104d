/*
 * Converts a keyboard's key attributes between the record and a node tree. The record holds two
 * byte fields, the MIDI channel and the MIDI group, and ten sub-records: the note, four tunings
 * and five CC settings. Each sub-record is converted by its own interface class. When a tree is
 * built, each sub-record becomes a child node of the key attributes node. When a record is read
 * back, each sub-record is filled from the child of its own type.
 */
#include "KeyAttributesInterface.h"

#include "CCPressureInterface.h"
#include "CCXAbsoluteInterface.h"
#include "CCXRelativeInterface.h"
#include "CCYAbsoluteInterface.h"
#include "CCYRelativeInterface.h"
#include "LiftTuneInterface.h"
#include "NoteInterface.h"
#include "PressureTuneInterface.h"
#include "RecordConversion.h"
#include "VelocityTuneInterface.h"
#include "VibratoTuneInterface.h"

// Lists the ten child node types in the same order that createTreeFromDataStruct appends them.
void KeyAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (NoteInterface::getTreeIdentifier());
    array.push_back (VelocityTuneInterface::getTreeIdentifier());
    array.push_back (LiftTuneInterface::getTreeIdentifier());
    array.push_back (PressureTuneInterface::getTreeIdentifier());
    array.push_back (VibratoTuneInterface::getTreeIdentifier());
    array.push_back (CCPressureInterface::getTreeIdentifier());
    array.push_back (CCXAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCYAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCXRelativeInterface::getTreeIdentifier());
    array.push_back (CCYRelativeInterface::getTreeIdentifier());
}

// Builds the key attributes node with two properties, the MIDI channel and the MIDI group. It then
// appends ten children, one per sub-record, each built by that sub-record's interface.
juce::ValueTree KeyAttributesInterface::createTreeFromDataStruct (const GridElement::KeyAttributes& record)
{
    auto node = conversion::makeNode<KeyAttributesInterface>();
    conversion::setField (node, propMidiChannel, record.getMidiChannel());
    conversion::setField (node, propMidiGroup, record.getMidiGroup());
    // Children are appended with a null UndoManager, so adding them records no undo step, the same
    // as the field setters.
    node.appendChild (NoteInterface::createTreeFromDataStruct (record.getNote()), nullptr);
    node.appendChild (VelocityTuneInterface::createTreeFromDataStruct (record.getVelocityTune()), nullptr);
    node.appendChild (LiftTuneInterface::createTreeFromDataStruct (record.getLiftTune()), nullptr);
    node.appendChild (PressureTuneInterface::createTreeFromDataStruct (record.getPressureTune()), nullptr);
    node.appendChild (VibratoTuneInterface::createTreeFromDataStruct (record.getVibratoTune()), nullptr);
    node.appendChild (CCPressureInterface::createTreeFromDataStruct (record.getCCPressure()), nullptr);
    node.appendChild (CCXAbsoluteInterface::createTreeFromDataStruct (record.getCCXAbsolute()), nullptr);
    node.appendChild (CCYAbsoluteInterface::createTreeFromDataStruct (record.getCCYAbsolute()), nullptr);
    node.appendChild (CCXRelativeInterface::createTreeFromDataStruct (record.getCCXRelative()), nullptr);
    node.appendChild (CCYRelativeInterface::createTreeFromDataStruct (record.getCCYRelative()), nullptr);
    return node;
}

// Each sub-record interface's createDataStruct takes a non-const reference, so the getters here
// must return references. Each sub-record is therefore written in place inside the record, not
// into a copy.
void KeyAttributesInterface::createDataStruct (const juce::ValueTree& tree, GridElement::KeyAttributes& record)
{
    // The MIDI channel and MIDI group are read as single bytes, matching their unsigned char
    // properties.
    record.setMidiChannel (conversion::readByte (tree, propMidiChannel));
    record.setMidiGroup (conversion::readByte (tree, propMidiGroup));
    // Each sub-record is read from the first child of its own type. The children are looked up by
    // type and not by position.
    NoteInterface::createDataStruct (conversion::firstChild<NoteInterface> (tree), record.getNote());
    VelocityTuneInterface::createDataStruct (conversion::firstChild<VelocityTuneInterface> (tree),
                                             record.getVelocityTune());
    LiftTuneInterface::createDataStruct (conversion::firstChild<LiftTuneInterface> (tree), record.getLiftTune());
    PressureTuneInterface::createDataStruct (conversion::firstChild<PressureTuneInterface> (tree),
                                             record.getPressureTune());
    VibratoTuneInterface::createDataStruct (conversion::firstChild<VibratoTuneInterface> (tree),
                                            record.getVibratoTune());
    CCPressureInterface::createDataStruct (conversion::firstChild<CCPressureInterface> (tree), record.getCCPressure());
    CCXAbsoluteInterface::createDataStruct (conversion::firstChild<CCXAbsoluteInterface> (tree),
                                            record.getCCXAbsolute());
    CCYAbsoluteInterface::createDataStruct (conversion::firstChild<CCYAbsoluteInterface> (tree),
                                            record.getCCYAbsolute());
    CCXRelativeInterface::createDataStruct (conversion::firstChild<CCXRelativeInterface> (tree),
                                            record.getCCXRelative());
    CCYRelativeInterface::createDataStruct (conversion::firstChild<CCYRelativeInterface> (tree),
                                            record.getCCYRelative());
}
