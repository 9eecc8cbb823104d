#pragma once

#include "BaseTreeInterface.h"

/** The elements of the alt half of a layout. */
class AltLayoutInterface : public BaseTreeInterface<AltLayoutInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AltLayout";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
