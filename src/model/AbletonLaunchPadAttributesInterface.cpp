/*
 * Converts the pad-grid attributes record, a position and a zoom level both held as enums, to and
 * from a node whose type name differs from the class name. Writing turns each enum into an int
 * before it is stored.
 */
#include "AbletonLaunchPadAttributesInterface.h"
#include "RecordConversion.h"

juce::ValueTree
AbletonLaunchPadAttributesInterface::createTreeFromDataStruct (const GridElement::AbletonLaunchPadAttributes& record)
{
    auto node = conversion::makeNode<AbletonLaunchPadAttributesInterface>();
    conversion::setField (node, propPosition, conversion::asInt (record.getPosition()));
    conversion::setField (node, propZoomLevel, conversion::asInt (record.getZoomLevel()));
    return node;
}

void AbletonLaunchPadAttributesInterface::createDataStruct (const juce::ValueTree& tree,
                                                            GridElement::AbletonLaunchPadAttributes& record)
{
    using Attributes = GridElement::AbletonLaunchPadAttributes;
    // Reading takes each field back as a byte and casts it straight to its enum type.
    record.setPosition (static_cast<Attributes::Position> (conversion::readByte (tree, propPosition)));
    record.setZoomLevel (static_cast<Attributes::ZoomLevel> (conversion::readByte (tree, propZoomLevel)));
}
