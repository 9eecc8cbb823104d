/*
 * Converts between a Keyboard record and its tree node. createTreeFromDataStruct builds a node
 * holding the keyboard type as a property and one child per section, and createDataStruct reads
 * those sections back into the record, each from the first child of its type. The constructor
 * finds the KeyboardAttributes and Geometry children once and keeps them as views, so a child
 * replaced later is not seen through them. The static getters reach into the style children by
 * position.
 */
#include "KeyboardInterface.h"

#include "AnimationInterface.h"
#include "ChromaNoteStylesInterface.h"
#include "KeyAttributesInterface.h"
#include "OffScaleNoteStyleInterface.h"
#include "RecordConversion.h"
#include "ScaleNoteStylesInterface.h"

// getChildWithName gives an invalid tree when the child is absent, so a node without these
// children yields views over invalid trees rather than failing here.
KeyboardInterface::KeyboardInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , keyboardAttributes (getValueTree().getChildWithName (KeyboardAttributesInterface::getTreeIdentifier()))
    , geometry (getValueTree().getChildWithName (GeometryInterface::getTreeIdentifier()))
{
}

// The identifiers are listed in the same order in which createTreeFromDataStruct appends the
// children.
void KeyboardInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationInterface::getTreeIdentifier());
    array.push_back (GeometryInterface::getTreeIdentifier());
    array.push_back (KeyAttributesInterface::getTreeIdentifier());
    array.push_back (KeyboardAttributesInterface::getTreeIdentifier());
    array.push_back (ChromaNoteStylesInterface::getTreeIdentifier());
    array.push_back (ScaleNoteStylesInterface::getTreeIdentifier());
    array.push_back (OffScaleNoteStyleInterface::getTreeIdentifier());
}

juce::ValueTree KeyboardInterface::createTreeFromDataStruct (const Keyboard& record)
{
    auto node = conversion::makeNode<KeyboardInterface>();
    // The enum is stored as a plain integer property.
    conversion::setField (node, propType, conversion::asInt (record.getType()));
    // Each section's node is appended without an undo manager, in the order the subtree
    // identifiers list them.
    node.appendChild (AnimationInterface::createTreeFromDataStruct (record.getAnimations()), nullptr);
    node.appendChild (GeometryInterface::createTreeFromDataStruct (record.getGeometry()), nullptr);
    node.appendChild (KeyAttributesInterface::createTreeFromDataStruct (record.getKeyAttributes()), nullptr);
    node.appendChild (KeyboardAttributesInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    node.appendChild (ChromaNoteStylesInterface::createTreeFromDataStruct (record.getChromaNoteStyles()), nullptr);
    node.appendChild (ScaleNoteStylesInterface::createTreeFromDataStruct (record.getScaleNoteStyles()), nullptr);
    node.appendChild (OffScaleNoteStyleInterface::createTreeFromDataStruct (record.getOffScaleNoteStyle()), nullptr);
    return node;
}

void KeyboardInterface::createDataStruct (const juce::ValueTree& tree, Keyboard& record)
{
    // The stored value is read as a byte and cast straight to Keyboard::Type.
    record.setType (static_cast<Keyboard::Type> (conversion::readByte (tree, propType)));
    // Each section writes through the record's reference getters, so the record is filled in
    // place; a second child of the same type is never read.
    AnimationInterface::createDataStruct (conversion::firstChild<AnimationInterface> (tree), record.getAnimations());
    GeometryInterface::createDataStruct (conversion::firstChild<GeometryInterface> (tree), record.getGeometry());
    KeyAttributesInterface::createDataStruct (conversion::firstChild<KeyAttributesInterface> (tree),
                                              record.getKeyAttributes());
    KeyboardAttributesInterface::createDataStruct (conversion::firstChild<KeyboardAttributesInterface> (tree),
                                                   record.getAttributes());
    ChromaNoteStylesInterface::createDataStruct (conversion::firstChild<ChromaNoteStylesInterface> (tree),
                                                 record.getChromaNoteStyles());
    ScaleNoteStylesInterface::createDataStruct (conversion::firstChild<ScaleNoteStylesInterface> (tree),
                                                record.getScaleNoteStyles());
    OffScaleNoteStyleInterface::createDataStruct (conversion::firstChild<OffScaleNoteStyleInterface> (tree),
                                                  record.getOffScaleNoteStyle());
}

juce::ValueTree KeyboardInterface::getTreeChromaNoteStyles (const juce::ValueTree& tree, const int& index)
{
    return conversion::firstChild<ChromaNoteStylesInterface> (tree).getChild (index);
}

juce::ValueTree KeyboardInterface::getTreeScaleNoteStyles (const juce::ValueTree& tree, const int& index)
{
    return conversion::firstChild<ScaleNoteStylesInterface> (tree).getChild (index);
}

// Only the first child of the off-scale style node is read; any further children are ignored,
// unlike the indexed getters above.
juce::ValueTree KeyboardInterface::getTreeOffScaleNoteStyle (const juce::ValueTree& tree)
{
    return conversion::firstChild<OffScaleNoteStyleInterface> (tree).getChild (0);
}
