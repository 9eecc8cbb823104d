#pragma once

#include "BaseTreeInterface.h"

/** Animation shown while a finger slides on the element. */
class AnimationSlideInterface : public BaseTreeInterface<AnimationSlideInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AnimationSlide";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
