#pragma once

#include "PropertyHolder.h"
#include "PropertyHolderString.h"
#include "Version.h"

/** The five properties shared by the two version node types ("VersionRuviZent" and "VersionRuviData"). */
class VersionInterface
{
public:
    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propPrefix;
    static PropertyHolder<unsigned char> propMajor;
    static PropertyHolder<unsigned char> propMinor;
    static PropertyHolder<unsigned char> propPatch;
    static PropertyHolderString propCommit;

    /** Sets the five properties of the given node from the record; returns a handle to that node. */
    static juce::ValueTree createTreeFromDataStruct (const Version& record, juce::ValueTree& node);
    /** Writes prefix, major, minor, patch and as much of the commit text as fits in its 8 bytes. */
    static void createDataStruct (const juce::ValueTree& tree, Version& record);
};
