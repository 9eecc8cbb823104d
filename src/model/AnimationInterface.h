#pragma once

#include "BaseTreeInterface.h"

/** The three finger animations of an element. */
class AnimationInterface : public BaseTreeInterface<AnimationInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Animations";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);
};
