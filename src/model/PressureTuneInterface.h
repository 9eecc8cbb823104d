#pragma once

#include "BaseTreeInterface.h"
#include "PressureTune.h"
#include "PropertyHolder.h"

/** Node type "PressureTune" of the layout tree. */
class PressureTuneInterface : public BaseTreeInterface<PressureTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "PressureTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<PressureTune::Tracking> propTracking;
    static PropertyHolder<PressureTune::Filter> propFilter;
    static PropertyHolder<unsigned char> propMinValue;
    static PropertyHolder<unsigned char> propMaxValue;
    static PropertyHolder<unsigned char> propIntensity;
    static PropertyHolder<unsigned char> propSmoothing;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const PressureTune& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, PressureTune& record);
};
