#pragma once

#include "BaseTreeInterface.h"

/** Node type "ScaleNoteStyles" of the layout tree. */
class ScaleNoteStylesInterface : public BaseTreeInterface<ScaleNoteStylesInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ScaleNoteStyles";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
