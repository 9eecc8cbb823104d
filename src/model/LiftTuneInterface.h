#pragma once

#include "BaseTreeInterface.h"
#include "LiftTune.h"
#include "PropertyHolder.h"

/** Node type "LiftTune" of the layout tree. */
class LiftTuneInterface : public BaseTreeInterface<LiftTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "LiftTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propIntensity;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const LiftTune& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, LiftTune& record);
};
