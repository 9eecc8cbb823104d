/*
 * Links the "CCYRelative" node type to the CCRelativeController record; because the record is that
 * exact type, the shared templates also convert initialValue, alongside the disabled flag, the
 * controller number and the CCAttributesBase child.
 */
#include "CCYRelativeInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCYRelativeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCYRelativeInterface::createTreeFromDataStruct (const CCYRelative& record)
{
    return conversion::createControllerTree<CCYRelativeInterface> (record);
}

void CCYRelativeInterface::createDataStruct (const juce::ValueTree& tree, CCYRelative& record)
{
    conversion::writeController<CCYRelativeInterface> (tree, record);
}
