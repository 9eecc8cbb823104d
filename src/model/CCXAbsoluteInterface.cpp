#include "CCXAbsoluteInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCXAbsoluteInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCXAbsoluteInterface::createTreeFromDataStruct (const CCXAbsolute& record)
{
    auto node = conversion::makeNode<CCXAbsoluteInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propController, record.getController());
    node.appendChild (CCAttributesBaseInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    return node;
}

void CCXAbsoluteInterface::createDataStruct (const juce::ValueTree& tree, CCXAbsolute& record)
{
    CCAttributesBaseInterface::createDataStruct (conversion::firstChild<CCAttributesBaseInterface> (tree),
                                                 record.getAttributes());
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    record.setController (conversion::readByte (tree, propController));
}
