/*
 * Maps an EdgeColor block to and from its node: edge and background colours plus an edge width
 * byte. setColorBlendWith averages both colours of this node type but leaves the width as it is.
 */
#include "StyleEdgeColorInterface.h"
#include "RecordConversion.h"

juce::ValueTree StyleEdgeColorInterface::createTreeFromDataStruct (const Style::EdgeColorProperties& record)
{
    auto node = conversion::makeNode<StyleEdgeColorInterface>();
    conversion::setColorField (node, propEdgeColor, record.getEdgeColor());
    conversion::setColorField (node, propBackgroundColor, record.getBackgroundColor());
    conversion::setField (node, propEdgeWidth, record.getEdgeWidth());
    return node;
}

void StyleEdgeColorInterface::createDataStruct (const juce::ValueTree& tree, Style::EdgeColorProperties& record)
{
    record.setEdgeColor (conversion::readColor (tree, propEdgeColor));
    record.setBackgroundColor (conversion::readColor (tree, propBackgroundColor));
    record.setEdgeWidth (conversion::readByte (tree, propEdgeWidth));
}
