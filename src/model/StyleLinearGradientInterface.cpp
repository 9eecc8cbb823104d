/*
 * Maps a LinearGradient block to and from its node: start and end colours, a signed angle and an
 * unsigned curve. The angle is the only signed field. It is written from the getter as is, but on
 * reading, readByte yields an unsigned byte that packed::toSigned turns into the signed value
 * setGradientAngle takes.
 */
#include "StyleLinearGradientInterface.h"
#include "RecordConversion.h"

juce::ValueTree StyleLinearGradientInterface::createTreeFromDataStruct (const Style::LinearGradientProperties& record)
{
    auto node = conversion::makeNode<StyleLinearGradientInterface>();
    conversion::setColorField (node, propStartColor, record.getStartColor());
    conversion::setColorField (node, propEndColor, record.getEndColor());
    conversion::setField (node, propGradientAngle, record.getGradientAngle());
    conversion::setField (node, propGradientCurve, record.getGradientCurve());
    return node;
}

void StyleLinearGradientInterface::createDataStruct (const juce::ValueTree& tree,
                                                     Style::LinearGradientProperties& record)
{
    record.setStartColor (conversion::readColor (tree, propStartColor));
    record.setEndColor (conversion::readColor (tree, propEndColor));
    record.setGradientAngle (packed::toSigned (conversion::readByte (tree, propGradientAngle)));
    record.setGradientCurve (conversion::readByte (tree, propGradientCurve));
}
