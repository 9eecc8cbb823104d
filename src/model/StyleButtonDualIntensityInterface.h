#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "ButtonDualIntensityProperties" of the layout tree. */
class StyleButtonDualIntensityInterface
    : public BaseTreeInterface<StyleButtonDualIntensityInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonDualIntensityProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propBaseColor;
    static PropertyHolder<unsigned char> propDisabledIntensity;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::ButtonDualIntensityProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::ButtonDualIntensityProperties& record);
};
