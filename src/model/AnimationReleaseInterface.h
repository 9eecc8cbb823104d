#pragma once

#include "AnimationEvent.h"
#include "BaseTreeInterface.h"

/** Animation shown when a finger leaves the element. */
class AnimationReleaseInterface : public BaseTreeInterface<AnimationReleaseInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AnimationRelease";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new wrapper node holding the event node as its only child. */
    static juce::ValueTree createTreeFromDataStruct (const AnimationEvent& record);
    /** Converts the first "AnimationEvent" child. */
    static void createDataStruct (const juce::ValueTree& tree, AnimationEvent& record);
};
