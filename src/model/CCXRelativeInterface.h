#pragma once

#include "BaseTreeInterface.h"
#include "CCXRelative.h"
#include "PropertyHolder.h"

/** Node type "CCXRelative" of the layout tree. */
class CCXRelativeInterface : public BaseTreeInterface<CCXRelativeInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCXRelative";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propController;
    static PropertyHolder<unsigned char> propInitialValue;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const CCXRelative& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, CCXRelative& record);
};
