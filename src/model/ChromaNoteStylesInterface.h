#pragma once

#include "BaseTreeInterface.h"

/** Node type "ChromaNoteStyles" of the layout tree. */
class ChromaNoteStylesInterface : public BaseTreeInterface<ChromaNoteStylesInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ChromaNoteStyles";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
