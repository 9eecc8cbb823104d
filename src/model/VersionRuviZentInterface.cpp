/*
 * Converts the program version node: it creates a node of its own type, and both directions
 * delegate to VersionInterface's shared conversion.
 */
#include "VersionRuviZentInterface.h"
#include "RecordConversion.h"

juce::ValueTree VersionRuviZentInterface::createTreeFromDataStruct (const Version& record)
{
    auto node = conversion::makeNode<VersionRuviZentInterface>();
    return VersionInterface::createTreeFromDataStruct (record, node);
}

void VersionRuviZentInterface::createDataStruct (const juce::ValueTree& tree, Version& record)
{
    VersionInterface::createDataStruct (tree, record);
}
