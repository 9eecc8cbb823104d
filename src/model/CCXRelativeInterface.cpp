/*
 * Links the "CCXRelative" node type to its 7-byte record; CCAttributesBase is its one declared
 * child type, and both directions of conversion are handed to the shared controller templates with
 * this class as Schema.
 */
#include "CCXRelativeInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCXRelativeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCXRelativeInterface::createTreeFromDataStruct (const CCXRelative& record)
{
    return conversion::createControllerTree<CCXRelativeInterface> (record);
}

void CCXRelativeInterface::createDataStruct (const juce::ValueTree& tree, CCXRelative& record)
{
    conversion::writeController<CCXRelativeInterface> (tree, record);
}
