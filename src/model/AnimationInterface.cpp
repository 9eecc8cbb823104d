#include "AnimationInterface.h"

#include "AnimationClickInterface.h"
#include "AnimationReleaseInterface.h"
#include "AnimationSlideInterface.h"

void AnimationInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationClickInterface::getTreeIdentifier());
    array.push_back (AnimationSlideInterface::getTreeIdentifier());
    array.push_back (AnimationReleaseInterface::getTreeIdentifier());
}
