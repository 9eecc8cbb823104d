#include "AnimationSlideInterface.h"

#include "AnimationEventInterface.h"

void AnimationSlideInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationEventInterface::getTreeIdentifier());
}
