#pragma once

#include "BaseTreeInterface.h"
#include "Style.h"

/** Node type "ScaleNoteStyles" of the layout tree. */
class ScaleNoteStylesInterface : public BaseTreeInterface<ScaleNoteStylesInterface, BaseTreeType::List>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ScaleNoteStyles";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node with one "Style" child per style, style 0 first. */
    static juce::ValueTree createTreeFromDataStruct (const Style (&styles)[11]);
    /** Converts child i (whatever its type) into style i; a missing child gives a disabled style. */
    static void createDataStruct (const juce::ValueTree& tree, Style (&styles)[11]);
};
