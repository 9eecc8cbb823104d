#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "VelocityTune.h"

/** Node type "VelocityTune" of the layout tree. */
class VelocityTuneInterface : public BaseTreeInterface<VelocityTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "VelocityTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propIntensity;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const VelocityTune& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, VelocityTune& record);
};
