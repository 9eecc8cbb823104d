/*
 * Converts the five-byte CCAttributesBase to a flat "CCAttributesBase" node of six properties and
 * back. Tracking and filter share byte 0 but get a property each.
 */
#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

juce::ValueTree CCAttributesBaseInterface::createTreeFromDataStruct (const CCAttributesBase& record)
{
    auto node = conversion::makeNode<CCAttributesBaseInterface>();
    conversion::setField (node, propTracking, conversion::asInt (record.getTracking()));
    conversion::setField (node, propFilter, conversion::asInt (record.getFilter()));
    conversion::setField (node, propMinValue, record.getMinValue());
    conversion::setField (node, propMaxValue, record.getMaxValue());
    conversion::setField (node, propIntensity, record.getIntensity());
    conversion::setField (node, propSmoothing, record.getSmoothing());
    return node;
}

void CCAttributesBaseInterface::createDataStruct (const juce::ValueTree& tree, CCAttributesBase& record)
{
    // Each nibble setter keeps the other nibble, so tracking None (15) and filter Linear (1) give
    // byte 0 = 15 + 1 × 16 = 31 in either order.
    record.setTracking (static_cast<CCAttributesBase::Tracking> (conversion::readByte (tree, propTracking)));
    record.setFilter (static_cast<CCAttributesBase::Filter> (conversion::readByte (tree, propFilter)));
    // The other four values are whole bytes, copied without any cut.
    record.setMinValue (conversion::readByte (tree, propMinValue));
    record.setMaxValue (conversion::readByte (tree, propMaxValue));
    record.setIntensity (conversion::readByte (tree, propIntensity));
    record.setSmoothing (conversion::readByte (tree, propSmoothing));
}
