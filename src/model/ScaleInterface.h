#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Scale.h"

/** Node type "Scale" of the layout tree. */
class ScaleInterface : public BaseTreeInterface<ScaleInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Scale";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<Scale::Name> propName;
    static PropertyHolder<unsigned char> propStartNote;
    static PropertyHolder<unsigned char> propLineOffset;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Scale& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Scale& record);
};
