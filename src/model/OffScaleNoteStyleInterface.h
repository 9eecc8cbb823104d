#pragma once

#include "BaseTreeInterface.h"
#include "Style.h"

/** Node type "OffScaleNoteStyle" of the layout tree. */
class OffScaleNoteStyleInterface : public BaseTreeInterface<OffScaleNoteStyleInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "OffScaleNoteStyle";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node with the style as its only child. */
    static juce::ValueTree createTreeFromDataStruct (const Style& style);
    /** Converts child 0. */
    static void createDataStruct (const juce::ValueTree& tree, Style& style);
};
