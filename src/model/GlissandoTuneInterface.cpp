/*
 * Converts a glissando-tune record to and from its layout-tree node. One function builds a new
 * node field by field from the record's getters, and the other reads the same six properties back
 * through the record's setters. A field added to one function needs adding to the other.
 */
#include "GlissandoTuneInterface.h"
#include "RecordConversion.h"

juce::ValueTree GlissandoTuneInterface::createTreeFromDataStruct (const GlissandoTune& record)
{
    auto node = conversion::makeNode<GlissandoTuneInterface>();
    // Both flags are stored as the integers 0 and 1, then read back with readFlag.
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propYDisabled, record.isYDisabled() ? 1 : 0);
    conversion::setField (node, propFilter, conversion::asInt (record.getFilter()));
    conversion::setField (node, propStyle, conversion::asInt (record.getStyle()));
    conversion::setField (node, propPitchBendRange, record.getPitchBendRange());
    conversion::setField (node, propSmoothing, record.getSmoothing());
    return node;
}

void GlissandoTuneInterface::createDataStruct (const juce::ValueTree& tree, GlissandoTune& record)
{
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    record.setYDisabled (conversion::readFlag (tree, propYDisabled));
    // Filter and style are stored as integers and read back as one byte each before being cast to
    // their enum types.
    record.setFilter (static_cast<GlissandoTune::Filter> (conversion::readByte (tree, propFilter)));
    record.setStyle (static_cast<GlissandoTune::Style> (conversion::readByte (tree, propStyle)));
    record.setPitchBendRange (conversion::readByte (tree, propPitchBendRange));
    record.setSmoothing (conversion::readByte (tree, propSmoothing));
}
