/*
 * Converts a one-axis fader's attributes between a GridElement record and a tree node. Building a
 * node sets three byte properties and appends one child node for each nested CC record. Reading
 * copies the bytes back into the record. It then passes each child, looked up by its interface
 * type, to that interface's createDataStruct, which fills the matching nested record.
 */
#include "Fader1DAttributesInterface.h"

#include "CCPressureInterface.h"
#include "CCYAbsoluteInterface.h"
#include "RecordConversion.h"

void Fader1DAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    // Listed in the same order as the children that createTreeFromDataStruct appends: Y-axis CC
    // first, then pressure.
    array.push_back (CCYAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCPressureInterface::getTreeIdentifier());
}

juce::ValueTree Fader1DAttributesInterface::createTreeFromDataStruct (const GridElement::Fader1DAttributes& record)
{
    auto node = conversion::makeNode<Fader1DAttributesInterface>();
    conversion::setField (node, propMidiChannel, record.getMidiChannel());
    conversion::setField (node, propMidiGroup, record.getMidiGroup());
    conversion::setField (node, propInitialYValue, record.getInitialYValue());
    node.appendChild (CCYAbsoluteInterface::createTreeFromDataStruct (record.getCCYAbsolute()), nullptr);
    node.appendChild (CCPressureInterface::createTreeFromDataStruct (record.getCCPressure()), nullptr);
    return node;
}

void Fader1DAttributesInterface::createDataStruct (const juce::ValueTree& tree, GridElement::Fader1DAttributes& record)
{
    record.setMidiChannel (conversion::readByte (tree, propMidiChannel));
    record.setMidiGroup (conversion::readByte (tree, propMidiGroup));
    record.setInitialYValue (conversion::readByte (tree, propInitialYValue));
    CCYAbsoluteInterface::createDataStruct (conversion::firstChild<CCYAbsoluteInterface> (tree),
                                            record.getCCYAbsolute());
    CCPressureInterface::createDataStruct (conversion::firstChild<CCPressureInterface> (tree), record.getCCPressure());
}
