#include "CCPressureInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CCPressureInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CCPressureInterface::createTreeFromDataStruct (const CCPressure& record)
{
    auto node = conversion::makeNode<CCPressureInterface>();
    conversion::setField (node, propDisabled, record.isDisabled() ? 1 : 0);
    conversion::setField (node, propController, record.getController());
    node.appendChild (CCAttributesBaseInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    return node;
}

void CCPressureInterface::createDataStruct (const juce::ValueTree& tree, CCPressure& record)
{
    CCAttributesBaseInterface::createDataStruct (conversion::firstChild<CCAttributesBaseInterface> (tree),
                                                 record.getAttributes());
    record.setDisabled (conversion::readFlag (tree, propDisabled));
    record.setController (conversion::readByte (tree, propController));
}
