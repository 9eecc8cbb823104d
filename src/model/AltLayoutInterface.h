#pragma once

#include "BaseTreeInterface.h"
#include "Layout.h"

/** The elements of the alt half of a layout. */
class AltLayoutInterface : public BaseTreeInterface<AltLayoutInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AltLayout";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node of the alt half of the record. */
    static juce::ValueTree createTreeFromDataStruct (const Layout& record);
    /** Adds the half's elements to the record's alt slots, counting them. */
    static void createDataStruct (const juce::ValueTree& tree, Layout& record);
};
