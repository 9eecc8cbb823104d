#pragma once

#include "AnimationEvent.h"
#include "BaseTreeInterface.h"

/** Animation shown when a finger touches the element. */
class AnimationClickInterface : public BaseTreeInterface<AnimationClickInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AnimationClick";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new wrapper node holding the event node as its only child. */
    static juce::ValueTree createTreeFromDataStruct (const AnimationEvent& record);
    /** Converts the first "AnimationEvent" child. */
    static void createDataStruct (const juce::ValueTree& tree, AnimationEvent& record);
};
