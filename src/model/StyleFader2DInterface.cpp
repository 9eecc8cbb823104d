/*
 * Maps a Fader2D block to and from its node: the same three colours as Fader1D plus an off-zone
 * intensity byte. Each read overwrites only its own field from the node, so the order of the four
 * reads is free.
 */
#include "StyleFader2DInterface.h"
#include "RecordConversion.h"

juce::ValueTree StyleFader2DInterface::createTreeFromDataStruct (const Style::Fader2DProperties& record)
{
    auto node = conversion::makeNode<StyleFader2DInterface>();
    conversion::setColorField (node, propBarColor, record.getBarColor());
    conversion::setColorField (node, propEdgeColor, record.getEdgeColor());
    conversion::setColorField (node, propBackgroundColor, record.getBackgroundColor());
    conversion::setField (node, propOffZoneIntensity, record.getOffZoneIntensity());
    return node;
}

void StyleFader2DInterface::createDataStruct (const juce::ValueTree& tree, Style::Fader2DProperties& record)
{
    record.setBarColor (conversion::readColor (tree, propBarColor));
    record.setEdgeColor (conversion::readColor (tree, propEdgeColor));
    record.setBackgroundColor (conversion::readColor (tree, propBackgroundColor));
    // The intensity is the one field read through readByte, and setColorBlendWith never touches
    // it.
    record.setOffZoneIntensity (conversion::readByte (tree, propOffZoneIntensity));
}
