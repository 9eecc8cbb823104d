/*
 * Conversion shared by both version node types: the caller creates the node and passes it in, and
 * the five properties are set on it or read from it.
 */
#include "VersionInterface.h"
#include "RecordConversion.h"

juce::ValueTree VersionInterface::createTreeFromDataStruct (const Version& record, juce::ValueTree& node)
{
    conversion::setField (node, propPrefix, record.getPrefix());
    conversion::setField (node, propMajor, record.getMajor());
    conversion::setField (node, propMinor, record.getMinor());
    conversion::setField (node, propPatch, record.getPatch());
    // The commit goes onto the node as text through its property name, not through setField,
    // because its descriptor is a string holder.
    node.setProperty (propCommit.property, record.getCommit(), nullptr);
    return node;
}

void VersionInterface::createDataStruct (const juce::ValueTree& tree, Version& record)
{
    record.setPrefix (conversion::readByte (tree, propPrefix));
    record.setMajor (conversion::readByte (tree, propMajor));
    record.setMinor (conversion::readByte (tree, propMinor));
    record.setPatch (conversion::readByte (tree, propPatch));
    // A ten-character ASCII commit keeps only its first eight characters, since each takes one
    // byte.
    record.setCommit (tree.getProperty (propCommit.property).toString());
}
