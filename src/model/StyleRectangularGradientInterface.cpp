/*
 * Maps a RectangularGradient block to and from its node: centre colour, edge colour and a gradient
 * curve byte. Its fields match the circular gradient's, so only the node type keeps the two apart
 * when StyleAttributesInterface reads child 0.
 */
#include "StyleRectangularGradientInterface.h"
#include "RecordConversion.h"

juce::ValueTree
StyleRectangularGradientInterface::createTreeFromDataStruct (const Style::RectangularGradientProperties& record)
{
    auto node = conversion::makeNode<StyleRectangularGradientInterface>();
    conversion::setColorField (node, propCenterColor, record.getCenterColor());
    conversion::setColorField (node, propEdgeColor, record.getEdgeColor());
    conversion::setField (node, propGradientCurve, record.getGradientCurve());
    return node;
}

void StyleRectangularGradientInterface::createDataStruct (const juce::ValueTree& tree,
                                                          Style::RectangularGradientProperties& record)
{
    record.setCenterColor (conversion::readColor (tree, propCenterColor));
    record.setEdgeColor (conversion::readColor (tree, propEdgeColor));
    // The curve is the only field not touched by setColorBlendWith.
    record.setGradientCurve (conversion::readByte (tree, propGradientCurve));
}
