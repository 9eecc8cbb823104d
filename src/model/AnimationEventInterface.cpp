/*
 * Converts one four-byte finger animation record to an "AnimationEvent" node and back, one node
 * property per packed field. The shape and colouring enums travel as plain integers.
 */
#include "AnimationEventInterface.h"
#include "RecordConversion.h"

juce::ValueTree AnimationEventInterface::createTreeFromDataStruct (const AnimationEvent& record)
{
    auto node = conversion::makeNode<AnimationEventInterface>();
    // Shape and colouring go through asInt, so the property holds a number and not the enum.
    conversion::setField (node, propShape, conversion::asInt (record.getShape()));
    conversion::setField (node, propColoring, conversion::asInt (record.getColoring()));
    conversion::setColorField (node, propColor, record.getColor());
    conversion::setField (node, propSpeed, record.getSpeed());
    return node;
}

void AnimationEventInterface::createDataStruct (const juce::ValueTree& tree, AnimationEvent& record)
{
    // The byte is cast back to the enum, and setShape keeps only its low three bits, so 9 would
    // land as 1, Ripple.
    record.setShape (static_cast<AnimationEvent::Shape> (conversion::readByte (tree, propShape)));
    record.setColoring (static_cast<AnimationEvent::Coloring> (conversion::readByte (tree, propColoring)));
    record.setSpeed (conversion::readByte (tree, propSpeed));
    record.setColor (conversion::readColor (tree, propColor));
}
