#pragma once

#include "BaseTreeInterface.h"
#include "Version.h"
#include "VersionInterface.h"

/** Version of the program that wrote the layout. */
class VersionRuviZentInterface : public BaseTreeInterface<VersionRuviZentInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "VersionRuviZent";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Version& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Version& record);
};
