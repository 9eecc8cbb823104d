/*
 * Joins the "CCYAbsolute" node type to the CCController record: it declares CCAttributesBase as
 * its single child type and passes both conversions to the shared controller templates, which read
 * this class's descriptors.
 */
#include "CCYAbsoluteInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCYAbsoluteInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCYAbsoluteInterface::createTreeFromDataStruct (const CCYAbsolute& record)
{
    return conversion::createControllerTree<CCYAbsoluteInterface> (record);
}

void CCYAbsoluteInterface::createDataStruct (const juce::ValueTree& tree, CCYAbsolute& record)
{
    conversion::writeController<CCYAbsoluteInterface> (tree, record);
}
