#pragma once

#include "BaseTreeInterface.h"
#include "CC74Tune.h"
#include "PropertyHolder.h"

/** Node type "CC74Tune" of the layout tree. */
class CC74TuneInterface : public BaseTreeInterface<CC74TuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CC74Tune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propInitialValue;
    static PropertyHolder<CC74Tune::Gesture> propGesture;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const CC74Tune& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, CC74Tune& record);
};
