/*
 * Converts a keyboard's own settings between the record and a node tree. The key width, the key
 * height and the four flags of byte 16 become properties of the node. The scale, the glissando
 * tune and the CC74 tune each become a child node, converted by its own interface. Reading a tree
 * writes these fields back into the record in place.
 */
#include "KeyboardAttributesInterface.h"

#include "CC74TuneInterface.h"
#include "GlissandoTuneInterface.h"
#include "RecordConversion.h"
#include "ScaleInterface.h"

void KeyboardAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (ScaleInterface::getTreeIdentifier());
    array.push_back (GlissandoTuneInterface::getTreeIdentifier());
    array.push_back (CC74TuneInterface::getTreeIdentifier());
}

juce::ValueTree KeyboardAttributesInterface::createTreeFromDataStruct (const Keyboard::Attributes& record)
{
    auto node = conversion::makeNode<KeyboardAttributesInterface>();
    conversion::setField (node, propKeyWidth, record.getKeyWidth());
    conversion::setField (node, propKeyHeight, record.getKeyHeight());
    // Each one-bit flag is stored as its own property, holding 0 or 1.
    conversion::setField (node, propOctaveFixed, record.isOctaveFixed() ? 1 : 0);
    conversion::setField (node, propChromaNotesShown, record.areChromaNotesShown() ? 1 : 0);
    conversion::setField (node, propMPEEnabled, record.isMPEEnabled() ? 1 : 0);
    // The master channel enum is based on bool: Channel1 is false and Channel16 is true.
    conversion::setField (node, propMPEMasterChannel, conversion::asInt (record.getMPEMasterChannel()));
    node.appendChild (ScaleInterface::createTreeFromDataStruct (record.getScale()), nullptr);
    node.appendChild (GlissandoTuneInterface::createTreeFromDataStruct (record.getGlissandoTune()), nullptr);
    node.appendChild (CC74TuneInterface::createTreeFromDataStruct (record.getCC74Tune()), nullptr);
    return node;
}

void KeyboardAttributesInterface::createDataStruct (const juce::ValueTree& tree, Keyboard::Attributes& record)
{
    record.setKeyWidth (conversion::readByte (tree, propKeyWidth));
    record.setKeyHeight (conversion::readByte (tree, propKeyHeight));
    // Each flag setter rewrites only its own bit of byte 16, so the reserved bits 4-7 keep their
    // previous value.
    record.setOctaveFixed (conversion::readFlag (tree, propOctaveFixed));
    record.setChromaNotesShown (conversion::readFlag (tree, propChromaNotesShown));
    record.setMPEEnabled (conversion::readFlag (tree, propMPEEnabled));
    // This mirrors the write: a set flag selects Channel16, and a clear flag selects Channel1.
    record.setMPEMasterChannel (conversion::readFlag (tree, propMPEMasterChannel)
                                    ? Keyboard::MPEMasterChannel::Channel16
                                    : Keyboard::MPEMasterChannel::Channel1);
    // The three sub-records are filled in place, each from the first child of its own type.
    ScaleInterface::createDataStruct (conversion::firstChild<ScaleInterface> (tree), record.getScale());
    GlissandoTuneInterface::createDataStruct (conversion::firstChild<GlissandoTuneInterface> (tree),
                                              record.getGlissandoTune());
    CC74TuneInterface::createDataStruct (conversion::firstChild<CC74TuneInterface> (tree), record.getCC74Tune());
}
