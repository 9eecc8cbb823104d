#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "VibratoTune.h"

/** Node type "VibratoTune" of the layout tree. */
class VibratoTuneInterface : public BaseTreeInterface<VibratoTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "VibratoTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<VibratoTune::Style> propStyle;
    static PropertyHolder<unsigned char> propIntensity;
    static PropertyHolder<unsigned char> propSmoothing;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const VibratoTune& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, VibratoTune& record);
};
