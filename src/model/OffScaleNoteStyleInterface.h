#pragma once

#include "BaseTreeInterface.h"

/** Node type "OffScaleNoteStyle" of the layout tree. */
class OffScaleNoteStyleInterface : public BaseTreeInterface<OffScaleNoteStyleInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "OffScaleNoteStyle";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
