#include "AnimationClickInterface.h"

#include "AnimationEventInterface.h"

void AnimationClickInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationEventInterface::getTreeIdentifier());
}
