/*
 * Wraps one animation event in an "AnimationClick" node: writing appends the event's node as its
 * single child, and reading hands the first event child to AnimationEventInterface.
 */
#include "AnimationClickInterface.h"

#include "AnimationEventInterface.h"
#include "RecordConversion.h"

void AnimationClickInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationEventInterface::getTreeIdentifier());
}

juce::ValueTree AnimationClickInterface::createTreeFromDataStruct (const AnimationEvent& record)
{
    auto node = conversion::makeNode<AnimationClickInterface>();
    // No undo manager is passed, because the node is new and belongs to no tree yet.
    node.appendChild (AnimationEventInterface::createTreeFromDataStruct (record), nullptr);
    return node;
}

void AnimationClickInterface::createDataStruct (const juce::ValueTree& tree, AnimationEvent& record)
{
    AnimationEventInterface::createDataStruct (conversion::firstChild<AnimationEventInterface> (tree), record);
}
