#pragma once

#include "BaseTreeInterface.h"
#include "CCYAbsolute.h"
#include "PropertyHolder.h"

/** Node type "CCYAbsolute" of the layout tree. */
class CCYAbsoluteInterface : public BaseTreeInterface<CCYAbsoluteInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCYAbsolute";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propController;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const CCYAbsolute& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, CCYAbsolute& record);
};
