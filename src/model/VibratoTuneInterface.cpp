/*
 * Converts a vibrato record to and from its node. The flag is stored as 0 or 1, the style as its
 * integer value, and intensity and smoothing as plain bytes.
 */
#include "VibratoTuneInterface.h"
#include "RecordConversion.h"

juce::ValueTree VibratoTuneInterface::createTreeFromDataStruct (const VibratoTune& record)
{
    auto node = conversion::makeNode<VibratoTuneInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propStyle, conversion::asInt (record.getStyle()));
    conversion::setField (node, propIntensity, record.getIntensity());
    conversion::setField (node, propSmoothing, record.getSmoothing());
    return node;
}

void VibratoTuneInterface::createDataStruct (const juce::ValueTree& tree, VibratoTune& record)
{
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    // The byte read becomes a Style as it is; setStyle keeps its low 7 bits, so 130 is stored as
    // 2.
    record.setStyle (static_cast<VibratoTune::Style> (conversion::readByte (tree, propStyle)));
    record.setIntensity (conversion::readByte (tree, propIntensity));
    record.setSmoothing (conversion::readByte (tree, propSmoothing));
}
