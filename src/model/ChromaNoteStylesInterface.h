#pragma once

#include "BaseTreeInterface.h"
#include "Style.h"

/** Node type "ChromaNoteStyles" of the layout tree. */
class ChromaNoteStylesInterface : public BaseTreeInterface<ChromaNoteStylesInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ChromaNoteStyles";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node with one "Style" child per style, style 0 first. */
    static juce::ValueTree createTreeFromDataStruct (const Style (&styles)[12]);
    /** Converts child i (whatever its type) into style i; a missing child gives a disabled style. */
    static void createDataStruct (const juce::ValueTree& tree, Style (&styles)[12]);
};
