#pragma once

#include "BaseTreeInterface.h"

/** The stored revisions of a layout, one layout tag each. */
class RevisionsInterface : public BaseTreeInterface<RevisionsInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Revisions";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
