/*
 * Converts the type byte and attribute area of a grid element to and from a variant node whose
 * child, if any, is the attribute node of that type. Building a node records the type, then a
 * switch picks one of eight attribute schemas, which builds the child from a copy of the record's
 * leading bytes. Reading back writes the type byte first, and the same switch then picks the
 * schema that fills the attribute area from the matching child. A type byte outside the eight
 * gives a node with no child, and on reading it leaves the area untouched.
 */
#include "GridElementAttributeInterface.h"

#include "APIZoneAttributesInterface.h"
#include "AbletonLaunchPadAttributesInterface.h"
#include "ButtonControlChangeAttributesInterface.h"
#include "ButtonNoteAttributesInterface.h"
#include "ButtonProgramChangeAttributesInterface.h"
#include "Fader1DAttributesInterface.h"
#include "Fader2DAttributesInterface.h"
#include "KeyAttributesInterface.h"
#include "RecordConversion.h"

void GridElementAttributeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    // One identifier for each attribute schema used in the two switches below.
    array.push_back (Fader1DAttributesInterface::getTreeIdentifier());
    array.push_back (Fader2DAttributesInterface::getTreeIdentifier());
    array.push_back (KeyAttributesInterface::getTreeIdentifier());
    array.push_back (ButtonNoteAttributesInterface::getTreeIdentifier());
    array.push_back (ButtonControlChangeAttributesInterface::getTreeIdentifier());
    array.push_back (ButtonProgramChangeAttributesInterface::getTreeIdentifier());
    array.push_back (AbletonLaunchPadAttributesInterface::getTreeIdentifier());
    array.push_back (APIZoneAttributesInterface::getTreeIdentifier());
}

namespace
{
template<typename Schema, typename Attributes>
juce::ValueTree attributeTree (const GridElement& record)
{
    // getAttributes returns a copy of the leading bytes, so the schema works on a separate value
    // and the record is left unchanged.
    return Schema::createTreeFromDataStruct (record.getAttributes<Attributes>());
}

template<typename Schema, typename Attributes>
void writeAttributes (const juce::ValueTree& tree, GridElement& record)
{
    // Converted from the child of the type's own node type, whatever other children the node has.
    auto attributes = record.getAttributes<Attributes>();
    // The copy starts from the record's current bytes, so fields the schema leaves alone, and
    // bytes past this record's size, keep their values when the copy is written back.
    Schema::createDataStruct (conversion::firstChild<Schema> (tree), attributes);
    // Needed because the schema filled the copy, not the record.
    record.setAttributes (attributes);
}
} // namespace

juce::ValueTree GridElementAttributeInterface::createTreeFromDataStruct (const GridElement& record)
{
    auto node = conversion::makeNode<GridElementAttributeInterface>();
    // Set for every type byte, even one that matches no case below.
    conversion::setField (node, propType, conversion::asInt (record.getType()));

    juce::ValueTree attributes;
    // Example: a type byte of 11 selects the control-change schema, which reads bytes 0-5; a byte
    // of 5 falls to default.
    switch (record.getType())
    {
        case GridElement::Type::Key:
            attributes = attributeTree<KeyAttributesInterface, GridElement::KeyAttributes> (record);
            break;
        case GridElement::Type::ButtonNote:
            attributes = attributeTree<ButtonNoteAttributesInterface, GridElement::ButtonNoteAttributes> (record);
            break;
        case GridElement::Type::ButtonControlChange:
            attributes =
                attributeTree<ButtonControlChangeAttributesInterface, GridElement::ButtonControlChangeAttributes> (
                    record);
            break;
        case GridElement::Type::ButtonProgramChange:
            attributes =
                attributeTree<ButtonProgramChangeAttributesInterface, GridElement::ButtonProgramChangeAttributes> (
                    record);
            break;
        case GridElement::Type::Fader1D:
            attributes = attributeTree<Fader1DAttributesInterface, GridElement::Fader1DAttributes> (record);
            break;
        case GridElement::Type::Fader2D:
            attributes = attributeTree<Fader2DAttributesInterface, GridElement::Fader2DAttributes> (record);
            break;
        case GridElement::Type::AbletonLaunchPad:
            attributes =
                attributeTree<AbletonLaunchPadAttributesInterface, GridElement::AbletonLaunchPadAttributes> (record);
            break;
        case GridElement::Type::APIZone:
            attributes = attributeTree<APIZoneAttributesInterface, GridElement::APIZoneAttributes> (record);
            break;
        default:
            break; // selects no attribute record: the node keeps its type and has no child
    }

    // attributes stays a default-constructed, invalid tree when default was taken, so nothing is
    // appended then.
    if (attributes.isValid())
        node.appendChild (attributes, nullptr);
    return node;
}

void GridElementAttributeInterface::createDataStruct (const juce::ValueTree& tree, GridElement& record)
{
    // Must come first, because the switch reads the type back from the record: when an element
    // changes from key to fader, the fader record is the one written.
    record.setType (static_cast<GridElement::Type> (conversion::readByte (tree, propType)));

    switch (record.getType())
    {
        case GridElement::Type::Key:
            writeAttributes<KeyAttributesInterface, GridElement::KeyAttributes> (tree, record);
            break;
        case GridElement::Type::ButtonNote:
            writeAttributes<ButtonNoteAttributesInterface, GridElement::ButtonNoteAttributes> (tree, record);
            break;
        case GridElement::Type::ButtonControlChange:
            writeAttributes<ButtonControlChangeAttributesInterface, GridElement::ButtonControlChangeAttributes> (
                tree, record);
            break;
        case GridElement::Type::ButtonProgramChange:
            writeAttributes<ButtonProgramChangeAttributesInterface, GridElement::ButtonProgramChangeAttributes> (
                tree, record);
            break;
        case GridElement::Type::Fader1D:
            writeAttributes<Fader1DAttributesInterface, GridElement::Fader1DAttributes> (tree, record);
            break;
        case GridElement::Type::Fader2D:
            writeAttributes<Fader2DAttributesInterface, GridElement::Fader2DAttributes> (tree, record);
            break;
        case GridElement::Type::AbletonLaunchPad:
            writeAttributes<AbletonLaunchPadAttributesInterface, GridElement::AbletonLaunchPadAttributes> (tree,
                                                                                                           record);
            break;
        case GridElement::Type::APIZone:
            writeAttributes<APIZoneAttributesInterface, GridElement::APIZoneAttributes> (tree, record);
            break;
        default:
            break; // no attribute record: the area keeps its fill
    }
}

juce::ValueTree GridElementAttributeInterface::getAttributeTree (const juce::ValueTree& tree)
{
    // Takes child 0 by position, not by node type as writeAttributes does. The function above
    // appends at most one child, so for its nodes child 0 is that child.
    return tree.getChild (0);
}

juce::ValueTree GridElementAttributeInterface::getAttributeTree() const
{
    // Same position-based lookup on the node this interface wraps.
    return getValueTree().getChild (0);
}
