#pragma once

#include "BaseTreeInterface.h"
#include "CCAttributesBase.h"
#include "CCRelativeController.h"
#include "PropertyHolder.h"
#include "RecordConversion.h"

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

namespace conversion
{
/** The converters of the five controller node types and their records, which share one layout: the node's own
    "disabled", "controller" (and, for the relative kinds, "initialValue") followed by its "CCAttributesBase"
    child. `Schema` supplies the descriptors of its own node type. */
template<typename Schema, typename Record>
juce::ValueTree createControllerTree (const Record& record)
{
    auto node = makeNode<Schema>();
    setField (node, Schema::propDisabled, record.isDisabled() ? 1 : 0);
    setField (node, Schema::propController, record.getController());
    if constexpr (std::is_same_v<Record, CCRelativeController>)
        setField (node, Schema::propInitialValue, record.getInitialValue());
    node.appendChild (CCAttributesBaseInterface::createTreeFromDataStruct (record.getAttributes()), nullptr);
    return node;
}

template<typename Schema, typename Record>
void writeController (const juce::ValueTree& tree, Record& record)
{
    CCAttributesBaseInterface::createDataStruct (firstChild<CCAttributesBaseInterface> (tree), record.getAttributes());
    record.setDisabled (readFlag (tree, Schema::propDisabled));
    record.setController (readByte (tree, Schema::propController));
    if constexpr (std::is_same_v<Record, CCRelativeController>)
        record.setInitialValue (readByte (tree, Schema::propInitialValue));
}
} // namespace conversion
