#include "VelocityTuneInterface.h"
#include "RecordConversion.h"

juce::ValueTree VelocityTuneInterface::createTreeFromDataStruct (const VelocityTune& record)
{
    auto node = conversion::makeNode<VelocityTuneInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propIntensity, record.getIntensity());
    return node;
}

void VelocityTuneInterface::createDataStruct (const juce::ValueTree& tree, VelocityTune& record)
{
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    // The tree allows 0..255, the record holds 7 bits: larger values are packed as 127 rather than wrapping.
    record.setIntensity (conversion::readByteLimitedTo (tree, propIntensity, 127));
}
