#pragma once

#include "widgets/ColorSelectorItem.h"
#include "widgets/ItemComponent.h"

#include <vector>

/**
    Base of every group of setting rows that edits one node of an element's tree (a controller, a tune, a note, a
    style). The group builds its rows once as data members and lists them; a panel adds the listed rows, in order, to
    the container that shows the group and later binds the whole group to the node of whichever element is selected.

    Groups are data members of their panels and are never deleted through this base.
*/
class ItemStruct
{
public:
    /** The group's colour rows, for the panel that connects them to its colour picker; empty in MIDI groups. */
    std::vector<ColorSelectorItem*> colorSelectorItems;

    /** Every row the panel shows for the group, in display order. */
    std::vector<ItemComponent*> itemComponents;

    /** Binds every row to the node with the undo manager; each row then shows the node's value. */
    virtual void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) = 0;

protected:
    ItemStruct() = default;
    ~ItemStruct() = default;

    /**
        The rule of the groups that start with an "Enabled" row: every other row is shown exactly while the node's
        "disabled" is 0. Only marks the rows; the panel lays itself out.
    */
    void showRowsAfterEnabled (const juce::ValueTree& node);

    /** True when the node's "disabled" holds anything but 0 (a missing property reads as 0). */
    static bool isDisabled (const juce::ValueTree& node);

private:
    JUCE_DECLARE_NON_COPYABLE (ItemStruct)
};
