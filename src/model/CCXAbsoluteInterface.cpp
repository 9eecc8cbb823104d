/*
 * Ties the "CCXAbsolute" node type to the CCController record layout; CCAttributesBase is its only
 * declared child type, and building the node and writing the record both delegate to the shared
 * controller templates.
 */
#include "CCXAbsoluteInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCXAbsoluteInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCXAbsoluteInterface::createTreeFromDataStruct (const CCXAbsolute& record)
{
    return conversion::createControllerTree<CCXAbsoluteInterface> (record);
}

void CCXAbsoluteInterface::createDataStruct (const juce::ValueTree& tree, CCXAbsolute& record)
{
    conversion::writeController<CCXAbsoluteInterface> (tree, record);
}
