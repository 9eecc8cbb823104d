#pragma once

#include "BaseTreeInterface.h"

/** The elements of the main half of a layout. */
class MainLayoutInterface : public BaseTreeInterface<MainLayoutInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "MainLayout";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
