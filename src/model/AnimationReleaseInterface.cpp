#include "AnimationReleaseInterface.h"

#include "AnimationEventInterface.h"

void AnimationReleaseInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationEventInterface::getTreeIdentifier());
}
