/*
 * Maps a CircularGradient block to and from its node: centre and edge colours plus a gradient
 * curve byte. It has the same fields as the rectangular gradient interface, so
 * StyleAttributesInterface tells the two apart by node type alone.
 */
#include "StyleCircularGradientInterface.h"
#include "RecordConversion.h"

juce::ValueTree
StyleCircularGradientInterface::createTreeFromDataStruct (const Style::CircularGradientProperties& record)
{
    auto node = conversion::makeNode<StyleCircularGradientInterface>();
    conversion::setColorField (node, propCenterColor, record.getCenterColor());
    conversion::setColorField (node, propEdgeColor, record.getEdgeColor());
    conversion::setField (node, propGradientCurve, record.getGradientCurve());
    return node;
}

void StyleCircularGradientInterface::createDataStruct (const juce::ValueTree& tree,
                                                       Style::CircularGradientProperties& record)
{
    record.setCenterColor (conversion::readColor (tree, propCenterColor));
    record.setEdgeColor (conversion::readColor (tree, propEdgeColor));
    record.setGradientCurve (conversion::readByte (tree, propGradientCurve));
}
