#pragma once

#include "BaseTreeInterface.h"

/** Animation shown when a finger touches the element. */
class AnimationClickInterface : public BaseTreeInterface<AnimationClickInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AnimationClick";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
