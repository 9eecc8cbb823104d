/*
 * Converts a sequencer gradient record to and from its tree node. createTreeFromDataStruct builds
 * a new node from the record's four fields, and createDataStruct writes those fields back into an
 * existing record.
 */
#include "StyleSequencerGradientInterface.h"
#include "RecordConversion.h"

juce::ValueTree
StyleSequencerGradientInterface::createTreeFromDataStruct (const Style::SequencerGradientProperties& record)
{
    auto node = conversion::makeNode<StyleSequencerGradientInterface>();
    conversion::setColorField (node, propStartColor, record.getStartColor());
    conversion::setColorField (node, propEndColor, record.getEndColor());
    conversion::setField (node, propGradientAngle, record.getGradientAngle());
    conversion::setField (node, propGradientCurve, record.getGradientCurve());
    return node;
}

void StyleSequencerGradientInterface::createDataStruct (const juce::ValueTree& tree,
                                                        Style::SequencerGradientProperties& record)
{
    record.setStartColor (conversion::readColor (tree, propStartColor));
    record.setEndColor (conversion::readColor (tree, propEndColor));
    // The angle is the only signed field, as its descriptor holds a signed char, so it is read as
    // a byte and passed through packed::toSigned before it is stored.
    record.setGradientAngle (packed::toSigned (conversion::readByte (tree, propGradientAngle)));
    record.setGradientCurve (conversion::readByte (tree, propGradientCurve));
}
