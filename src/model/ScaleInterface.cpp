#include "ScaleInterface.h"
#include "RecordConversion.h"

juce::ValueTree ScaleInterface::createTreeFromDataStruct (const Scale& record)
{
    auto node = conversion::makeNode<ScaleInterface>();
    conversion::setField (node, propName, conversion::asInt (record.getName()));
    conversion::setField (node, propStartNote, record.getStartNote());
    conversion::setField (node, propLineOffset, record.getLineOffset());
    return node;
}

void ScaleInterface::createDataStruct (const juce::ValueTree& tree, Scale& record)
{
    record.setName (
        static_cast<Scale::Name> (static_cast<std::uint64_t> (conversion::read (tree, propName)) & 0xFFFFu));
    // The tree allows start notes up to 127 and line offsets up to 24, the record holds 4 bits: larger values are
    // packed as 15 rather than wrapping into small, unrelated ones.
    record.setStartNote (conversion::readByteLimitedTo (tree, propStartNote, 15));
    record.setLineOffset (conversion::readByteLimitedTo (tree, propLineOffset, 15));
}
