#pragma once

#include "AnimationEvent.h"
#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** One finger animation: shape, colouring, colour and speed. */
class AnimationEventInterface : public BaseTreeInterface<AnimationEventInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AnimationEvent";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<AnimationEvent::Shape> propShape;
    static PropertyHolder<AnimationEvent::Coloring> propColoring;
    static PropertyHolder<unsigned int> propColor;
    static PropertyHolder<unsigned char> propSpeed;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const AnimationEvent& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, AnimationEvent& record);
};
