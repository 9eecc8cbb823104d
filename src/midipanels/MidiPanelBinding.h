#pragma once

#include "model/GridElementAttributeInterface.h"
#include "model/GridElementInterface.h"

/** How the MIDI panels find the nodes they bind their rows and groups to. */
namespace MidiPanelBinding
{
/** The key of every "Enabled" switch of the row groups. */
inline const juce::Identifier disabledKey{"disabled"};

/** The typed attributes node of a grid element ("KeyAttributes", "Fader1DAttributes", ...); invalid without one. */
inline juce::ValueTree getGridElementAttributes (const juce::ValueTree& element)
{
    return GridElementAttributeInterface::getAttributeTree (
        GridElementInterface::getGridElementAttributeTree (element));
}

/** True while the node's "..._disabled" switch read through the descriptor's key holds 0 (missing reads as 0). */
inline bool isEnabled (const juce::ValueTree& node, PropertyHolderBase& disabledDescriptor)
{
    return PropertyHolderBase::readInt64 (node.getProperty (disabledDescriptor.getProperty())) == 0;
}

/** Binds a group to the child of the given type. */
template<typename Group>
void bindGroup (Group& group, const juce::ValueTree& parent, const juce::Identifier& type, juce::UndoManager* undo)
{
    auto node = parent.getChildWithName (type);
    group.updateAllElementStates (node, undo);
}

/** Applies a group's "Enabled" rule to the child of the given type. */
template<typename Group>
void applyEnabledRule (Group& group, const juce::ValueTree& parent, const juce::Identifier& type)
{
    auto node = parent.getChildWithName (type);
    group.updateHideShowItems (node);
}
} // namespace MidiPanelBinding
