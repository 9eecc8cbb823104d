/*
 * Converts CC74Tune to a "CC74Tune" node and back. The node holds the initial value and gesture,
 * and the five shared bytes go in a CCAttributesBase child.
 */
#include "CC74TuneInterface.h"

#include "CCAttributesBaseInterface.h"
#include "RecordConversion.h"

void CC74TuneInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}

juce::ValueTree CC74TuneInterface::createTreeFromDataStruct (const CC74Tune& record)
{
    auto node = conversion::makeNode<CC74TuneInterface>();
    conversion::setField (node, propInitialValue, record.getInitialValue());
    conversion::setField (node, propGesture, conversion::asInt (record.getGesture()));
    node.appendChild (CCAttributesBaseInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    return node;
}

void CC74TuneInterface::createDataStruct (const juce::ValueTree& tree, CC74Tune& record)
{
    // The attributes fill bytes 0-4, and the two setters below fill bytes 5 and 6, so the order of
    // these steps does not change the result.
    CCAttributesBaseInterface::createDataStruct (conversion::firstChild<CCAttributesBaseInterface> (tree),
                                                 record.getAttributes());
    record.setInitialValue (conversion::readByte (tree, propInitialValue));
    // setGesture keeps only three bits, so a byte of 12 becomes 4, YRelative.
    record.setGesture (static_cast<CC74Tune::Gesture> (conversion::readByte (tree, propGesture)));
}
