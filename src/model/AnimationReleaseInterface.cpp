/*
 * Wraps a single finger animation in an "AnimationRelease" node. The node type tells the release
 * event apart from click and slide, which use the same event node type.
 */
#include "AnimationReleaseInterface.h"

#include "AnimationEventInterface.h"
#include "RecordConversion.h"

void AnimationReleaseInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    // This is the only listed child type, so a valid node has an AnimationEvent child and nothing
    // else.
    array.push_back (AnimationEventInterface::getTreeIdentifier());
}

juce::ValueTree AnimationReleaseInterface::createTreeFromDataStruct (const AnimationEvent& record)
{
    auto node = conversion::makeNode<AnimationReleaseInterface>();
    node.appendChild (AnimationEventInterface::createTreeFromDataStruct (record), nullptr);
    return node;
}

void AnimationReleaseInterface::createDataStruct (const juce::ValueTree& tree, AnimationEvent& record)
{
    AnimationEventInterface::createDataStruct (conversion::firstChild<AnimationEventInterface> (tree), record);
}
