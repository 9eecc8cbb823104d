#pragma once

#include "BaseTreeInterface.h"
#include "CCAttributesBase.h"
#include "PropertyHolder.h"

/** Node type "CCAttributesBase" of the layout tree. */
class CCAttributesBaseInterface : public BaseTreeInterface<CCAttributesBaseInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCAttributesBase";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<CCAttributesBase::Tracking> propTracking;
    static PropertyHolder<CCAttributesBase::Filter> propFilter;
    static PropertyHolder<unsigned char> propMinValue;
    static PropertyHolder<unsigned char> propMaxValue;
    static PropertyHolder<unsigned char> propSmoothing;
    static PropertyHolder<unsigned char> propIntensity;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const CCAttributesBase& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, CCAttributesBase& record);
};
