#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "Fader2DProperties" of the layout tree. */
class StyleFader2DInterface : public BaseTreeInterface<StyleFader2DInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Fader2DProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propBarColor;
    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propBackgroundColor;
    static PropertyHolder<unsigned char> propOffZoneIntensity;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::Fader2DProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::Fader2DProperties& record);
};
