/*
 * Converts an API zone record to and from a node of three byte fields: zone index, maximum finger
 * count and finger data rate, each written and read on its own.
 */
#include "APIZoneAttributesInterface.h"
#include "RecordConversion.h"

juce::ValueTree APIZoneAttributesInterface::createTreeFromDataStruct (const GridElement::APIZoneAttributes& record)
{
    auto node = conversion::makeNode<APIZoneAttributesInterface>();
    conversion::setField (node, propZoneIndex, record.getZoneIndex());
    conversion::setField (node, propMaxNumFingers, record.getMaxNumFingers());
    conversion::setField (node, propFingerDataRate, record.getFingerDataRate());
    return node;
}

void APIZoneAttributesInterface::createDataStruct (const juce::ValueTree& tree, GridElement::APIZoneAttributes& record)
{
    // Each setter gets the byte read for its own property, so one field's value never affects
    // another.
    record.setZoneIndex (conversion::readByte (tree, propZoneIndex));
    record.setMaxNumFingers (conversion::readByte (tree, propMaxNumFingers));
    record.setFingerDataRate (conversion::readByte (tree, propFingerDataRate));
}
