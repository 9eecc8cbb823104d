/*
 * Converts the pressure response record to and from its "PressureTune" node. Building a node
 * clamps each field to its descriptor's range; reading takes each property's low byte and leaves
 * it to the record's setters to cut bit fields to width.
 */
#include "PressureTuneInterface.h"
#include "RecordConversion.h"

juce::ValueTree PressureTuneInterface::createTreeFromDataStruct (const PressureTune& record)
{
    auto node = conversion::makeNode<PressureTuneInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propTracking, conversion::asInt (record.getTracking()));
    conversion::setField (node, propFilter, conversion::asInt (record.getFilter()));
    conversion::setField (node, propMinValue, record.getMinValue());
    conversion::setField (node, propMaxValue, record.getMaxValue());
    conversion::setField (node, propIntensity, record.getIntensity());
    conversion::setField (node, propSmoothing, record.getSmoothing());
    return node;
}

void PressureTuneInterface::createDataStruct (const juce::ValueTree& tree, PressureTune& record)
{
    // Any nonzero value sets the flag, including 256, whose low byte would be 0.
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    // Example: a tracking property of 17 gives low byte 17, and setTracking keeps its low 4 bits,
    // giving 1 (Highest).
    record.setTracking (static_cast<PressureTune::Tracking> (conversion::readByte (tree, propTracking)));
    record.setFilter (static_cast<PressureTune::Filter> (conversion::readByte (tree, propFilter)));
    record.setMinValue (conversion::readByte (tree, propMinValue));
    record.setMaxValue (conversion::readByte (tree, propMaxValue));
    record.setIntensity (conversion::readByte (tree, propIntensity));
    record.setSmoothing (conversion::readByte (tree, propSmoothing));
}
