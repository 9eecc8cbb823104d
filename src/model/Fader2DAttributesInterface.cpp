/*
 * Converts a two-axis fader's attributes between a GridElement record and a tree node. The node
 * carries four byte properties (MIDI channel, MIDI group, initial X and initial Y) and three child
 * nodes for the X-axis CC, Y-axis CC and pressure records. Reading fills the record's bytes from
 * the properties. Each child's own interface then writes its nested record, so the handling of the
 * CC sub-records stays in those interfaces.
 */
#include "Fader2DAttributesInterface.h"

#include "CCPressureInterface.h"
#include "CCXAbsoluteInterface.h"
#include "CCYAbsoluteInterface.h"
#include "RecordConversion.h"

void Fader2DAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    // Same order as the appendChild calls in createTreeFromDataStruct: X, then Y, then pressure.
    array.push_back (CCXAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCYAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCPressureInterface::getTreeIdentifier());
}

juce::ValueTree Fader2DAttributesInterface::createTreeFromDataStruct (const GridElement::Fader2DAttributes& record)
{
    auto node = conversion::makeNode<Fader2DAttributesInterface>();
    conversion::setField (node, propMidiChannel, record.getMidiChannel());
    conversion::setField (node, propMidiGroup, record.getMidiGroup());
    conversion::setField (node, propInitialXValue, record.getInitialXValue());
    conversion::setField (node, propInitialYValue, record.getInitialYValue());
    // Each CC sub-record is turned into a node by its own interface and attached as a child of
    // this one.
    node.appendChild (CCXAbsoluteInterface::createTreeFromDataStruct (record.getCCXAbsolute()), nullptr);
    node.appendChild (CCYAbsoluteInterface::createTreeFromDataStruct (record.getCCYAbsolute()), nullptr);
    node.appendChild (CCPressureInterface::createTreeFromDataStruct (record.getCCPressure()), nullptr);
    return node;
}

void Fader2DAttributesInterface::createDataStruct (const juce::ValueTree& tree, GridElement::Fader2DAttributes& record)
{
    record.setMidiChannel (conversion::readByte (tree, propMidiChannel));
    record.setMidiGroup (conversion::readByte (tree, propMidiGroup));
    record.setInitialXValue (conversion::readByte (tree, propInitialXValue));
    record.setInitialYValue (conversion::readByte (tree, propInitialYValue));
    CCXAbsoluteInterface::createDataStruct (conversion::firstChild<CCXAbsoluteInterface> (tree),
                                            record.getCCXAbsolute());
    CCYAbsoluteInterface::createDataStruct (conversion::firstChild<CCYAbsoluteInterface> (tree),
                                            record.getCCYAbsolute());
    CCPressureInterface::createDataStruct (conversion::firstChild<CCPressureInterface> (tree), record.getCCPressure());
}
