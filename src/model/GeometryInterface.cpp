/*
 * Moves an element's rectangle between the packed Geometry record and a tree node. The two static
 * functions convert whole records. setPosition and getPosition work on the node this interface
 * holds and touch only its four position properties, never priority or orientation.
 */
#include "GeometryInterface.h"
#include "RecordConversion.h"

juce::ValueTree GeometryInterface::createTreeFromDataStruct (const Geometry& record)
{
    auto node = conversion::makeNode<GeometryInterface>();
    conversion::setField (node, propXPos, record.getXPos());
    conversion::setField (node, propYPos, record.getYPos());
    conversion::setField (node, propWidth, record.getWidth());
    conversion::setField (node, propHeight, record.getHeight());
    conversion::setField (node, propPriority, record.getPriority());
    // Only bits 0-1 of byte 5 reach the node: a byte of 0b110 is stored as 2, and bits 2-7 are
    // dropped.
    conversion::setField (node, propOrientation, conversion::asInt (record.getOrientation()));
    return node;
}

void GeometryInterface::createDataStruct (const juce::ValueTree& tree, Geometry& record)
{
    record.setXPos (conversion::readByte (tree, propXPos));
    record.setYPos (conversion::readByte (tree, propYPos));
    record.setWidth (conversion::readByte (tree, propWidth));
    record.setHeight (conversion::readByte (tree, propHeight));
    record.setPriority (conversion::readByte (tree, propPriority));
    // setOrientation keeps bits 2-7 of the record's byte, so those bits survive a round trip only
    // if the record being filled already held them.
    record.setOrientation (static_cast<Geometry::Orientation> (conversion::readByte (tree, propOrientation)));
}

void GeometryInterface::setPosition (juce::Rectangle<int> position, juce::UndoManager* undoManager)
{
    auto node = getValueTree();
    const std::pair<PropertyHolder<unsigned char>*, int> values[] = {{&propXPos, position.getX()},
                                                                     {&propYPos, position.getY()},
                                                                     {&propWidth, position.getWidth()},
                                                                     {&propHeight, position.getHeight()}};
    // Each value is cut to its low byte before it is set, so an x of 300 is stored as 44.
    for (const auto& [descriptor, value] : values)
        descriptor->setValueIntToTree (node, conversion::lowByte (value), undoManager, false);
}

juce::Rectangle<int> GeometryInterface::getPosition() const
{
    const auto& node = getValueTree();
    return {conversion::readByte (node, propXPos),
            conversion::readByte (node, propYPos),
            conversion::readByte (node, propWidth),
            conversion::readByte (node, propHeight)};
}
