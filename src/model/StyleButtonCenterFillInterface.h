#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "ButtonCenterFillProperties" of the layout tree. */
class StyleButtonCenterFillInterface : public BaseTreeInterface<StyleButtonCenterFillInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonCenterFillProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propCenterColor;
    static PropertyHolder<unsigned char> propEdgeWidth;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::ButtonCenterFillProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::ButtonCenterFillProperties& record);
};
