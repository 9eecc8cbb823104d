#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "ButtonDualColorProperties" of the layout tree. */
class StyleButtonDualColorInterface : public BaseTreeInterface<StyleButtonDualColorInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonDualColorProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propDisabledColor;
    static PropertyHolder<unsigned int> propEnabledColor;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::ButtonDualColorProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::ButtonDualColorProperties& record);
};
