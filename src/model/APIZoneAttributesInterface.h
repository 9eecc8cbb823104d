#pragma once

#include "BaseTreeInterface.h"
#include "GridElement.h"
#include "PropertyHolder.h"

/** Node type "APIZoneAttributes" of the layout tree. */
class APIZoneAttributesInterface : public BaseTreeInterface<APIZoneAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "APIZoneAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propZoneIndex;
    static PropertyHolder<unsigned char> propMaxNumFingers;
    static PropertyHolder<unsigned char> propFingerDataRate;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement::APIZoneAttributes& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement::APIZoneAttributes& record);
};
