/*
 * Converts the data format version node: it creates a node of its own type, and both directions
 * delegate to VersionInterface's shared conversion.
 */
#include "VersionRuviDataInterface.h"
#include "RecordConversion.h"

juce::ValueTree VersionRuviDataInterface::createTreeFromDataStruct (const Version& record)
{
    auto node = conversion::makeNode<VersionRuviDataInterface>();
    return VersionInterface::createTreeFromDataStruct (record, node);
}

void VersionRuviDataInterface::createDataStruct (const juce::ValueTree& tree, Version& record)
{
    VersionInterface::createDataStruct (tree, record);
}
