/*
 * Wraps a single finger animation in an "AnimationSlide" node. AnimationEventInterface converts
 * the event, and the wrapper only adds the node type that marks it as the slide.
 */
#include "AnimationSlideInterface.h"

#include "AnimationEventInterface.h"
#include "RecordConversion.h"

void AnimationSlideInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationEventInterface::getTreeIdentifier());
}

juce::ValueTree AnimationSlideInterface::createTreeFromDataStruct (const AnimationEvent& record)
{
    auto node = conversion::makeNode<AnimationSlideInterface>();
    node.appendChild (AnimationEventInterface::createTreeFromDataStruct (record), nullptr);
    return node;
}

void AnimationSlideInterface::createDataStruct (const juce::ValueTree& tree, AnimationEvent& record)
{
    // The record is a reference, so the caller's slot inside Animations is changed in place.
    AnimationEventInterface::createDataStruct (conversion::firstChild<AnimationEventInterface> (tree), record);
}
