#pragma once

#include "BaseTreeInterface.h"
#include "Style.h"

/** The look of an element or of a group of keys. */
class StyleInterface : public BaseTreeInterface<StyleInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Style";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style& record);

    /** The first "StyleAttributes" child of a "Style" node (an invalid tree when there is none). */
    static juce::ValueTree getStyleAttributesTree (const juce::ValueTree& tree);
    /** The first "IntensityChange" child of a "Style" node (an invalid tree when there is none). */
    static juce::ValueTree getIntensityChangeTree (const juce::ValueTree& tree);
};
