/*
 * Maps a Fader1D block to and from its node as three colours: bar, edge and background. With no
 * scalar field, every property of this node type is changed by
 * StyleAttributesInterface::setColorBlendWith.
 */
#include "StyleFader1DInterface.h"
#include "RecordConversion.h"

juce::ValueTree StyleFader1DInterface::createTreeFromDataStruct (const Style::Fader1DProperties& record)
{
    auto node = conversion::makeNode<StyleFader1DInterface>();
    conversion::setColorField (node, propBarColor, record.getBarColor());
    conversion::setColorField (node, propEdgeColor, record.getEdgeColor());
    conversion::setColorField (node, propBackgroundColor, record.getBackgroundColor());
    return node;
}

void StyleFader1DInterface::createDataStruct (const juce::ValueTree& tree, Style::Fader1DProperties& record)
{
    record.setBarColor (conversion::readColor (tree, propBarColor));
    record.setEdgeColor (conversion::readColor (tree, propEdgeColor));
    record.setBackgroundColor (conversion::readColor (tree, propBackgroundColor));
}
