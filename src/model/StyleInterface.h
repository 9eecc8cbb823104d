#pragma once

#include "BaseTreeInterface.h"

/** The look of an element or of a group of keys. */
class StyleInterface : public BaseTreeInterface<StyleInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Style";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
