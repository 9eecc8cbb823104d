#pragma once

#include "ItemStruct.h"
#include "widgets/ListSelectorItem.h"

/** The rows of a "Note" node, the base note of a key, note button or keyboard: "Root Note" and "Octave". */
class NoteItemStruct final : public ItemStruct
{
public:
    NoteItemStruct();

    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    ListSelectorItem root{{}, nullptr, ItemComponent::Default};
    ListSelectorItem octave{{}, nullptr, ItemComponent::Default};
};
