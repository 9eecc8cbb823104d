#pragma once

#include "BaseTreeInterface.h"
#include "Layout.h"

/** The elements of the main half of a layout. */
class MainLayoutInterface : public BaseTreeInterface<MainLayoutInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "MainLayout";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node of the main half of the record. */
    static juce::ValueTree createTreeFromDataStruct (const Layout& record);
    /** Adds the half's elements to the record's main slots, counting them. */
    static void createDataStruct (const juce::ValueTree& tree, Layout& record);
};
