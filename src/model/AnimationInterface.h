#pragma once

#include "Animations.h"
#include "BaseTreeInterface.h"

/** The three finger animations of an element. */
class AnimationInterface : public BaseTreeInterface<AnimationInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Animations";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Animations& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Animations& record);
};
