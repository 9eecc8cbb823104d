#include "CCXRelativeInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCXRelativeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCXRelativeInterface::createTreeFromDataStruct (const CCXRelative& record)
{
    auto node = conversion::makeNode<CCXRelativeInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propController, record.getController());
    conversion::setField (node, propInitialValue, record.getInitialValue());
    node.appendChild (CCAttributesBaseInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    return node;
}

void CCXRelativeInterface::createDataStruct (const juce::ValueTree& tree, CCXRelative& record)
{
    CCAttributesBaseInterface::createDataStruct (conversion::firstChild<CCAttributesBaseInterface> (tree),
                                                 record.getAttributes());
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    record.setController (conversion::readByte (tree, propController));
    record.setInitialValue (conversion::readByte (tree, propInitialValue));
}
