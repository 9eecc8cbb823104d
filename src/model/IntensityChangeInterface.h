#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Change of brightness of a style over time. */
class IntensityChangeInterface : public BaseTreeInterface<IntensityChangeInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "IntensityChange";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<signed char> propValue;
    static PropertyHolder<unsigned char> propTime;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::IntensityChange& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::IntensityChange& record);
};
