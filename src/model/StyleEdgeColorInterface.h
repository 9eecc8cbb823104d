#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "EdgeColorProperties" of the layout tree. */
class StyleEdgeColorInterface : public BaseTreeInterface<StyleEdgeColorInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "EdgeColorProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propBackgroundColor;
    static PropertyHolder<unsigned char> propEdgeWidth;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::EdgeColorProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::EdgeColorProperties& record);
};
