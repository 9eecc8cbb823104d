#pragma once

#include "BaseTreeInterface.h"

/** Animation shown when a finger leaves the element. */
class AnimationReleaseInterface : public BaseTreeInterface<AnimationReleaseInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AnimationRelease";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
