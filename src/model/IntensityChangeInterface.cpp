/*
 * Converts a style's intensity change, a signed value and an unsigned time, between its record and
 * a tree node, in both directions.
 */
#include "IntensityChangeInterface.h"
#include "RecordConversion.h"

juce::ValueTree IntensityChangeInterface::createTreeFromDataStruct (const Style::IntensityChange& record)
{
    auto node = conversion::makeNode<IntensityChangeInterface>();
    conversion::setField (node, propValue, record.getValue());
    conversion::setField (node, propTime, record.getTime());
    return node;
}

void IntensityChangeInterface::createDataStruct (const juce::ValueTree& tree, Style::IntensityChange& record)
{
    // The value field is signed, so the byte read back is reinterpreted as signed before it is
    // stored.
    record.setValue (packed::toSigned (conversion::readByte (tree, propValue)));
    record.setTime (conversion::readByte (tree, propTime));
}
