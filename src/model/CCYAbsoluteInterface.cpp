#include "CCYAbsoluteInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCYAbsoluteInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCYAbsoluteInterface::createTreeFromDataStruct (const CCYAbsolute& record)
{
    auto node = conversion::makeNode<CCYAbsoluteInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propController, record.getController());
    node.appendChild (CCAttributesBaseInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    return node;
}

void CCYAbsoluteInterface::createDataStruct (const juce::ValueTree& tree, CCYAbsolute& record)
{
    CCAttributesBaseInterface::createDataStruct (conversion::firstChild<CCAttributesBaseInterface> (tree),
                                                 record.getAttributes());
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    record.setController (conversion::readByte (tree, propController));
}
