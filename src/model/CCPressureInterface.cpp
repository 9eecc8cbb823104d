/*
 * Connects the "CCPressure" node type to its 6-byte controller record: CCAttributesBase is the one
 * declared child type, and both conversions go through the shared controller templates with this
 * class as Schema.
 */
#include "CCPressureInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCPressureInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCPressureInterface::createTreeFromDataStruct (const CCPressure& record)
{
    return conversion::createControllerTree<CCPressureInterface> (record);
}

void CCPressureInterface::createDataStruct (const juce::ValueTree& tree, CCPressure& record)
{
    conversion::writeController<CCPressureInterface> (tree, record);
}
