#pragma once

#include "appearance/KeySelector.h"

#include <algorithm>
#include <vector>

/** The selection rule that the key and the degree selectors share. */
namespace KeySelection
{
template<typename Value>
bool contains (const std::vector<Value>& selection, int value)
{
    return std::any_of (selection.begin(), selection.end(), [value] (Value v) { return (int) v == value; });
}

/** Removes the value unless it is the last one left. */
template<typename Value>
void removeKeepingOne (std::vector<Value>& selection, int value)
{
    if (selection.size() < 2)
        return;

    selection.erase (
        std::remove_if (selection.begin(), selection.end(), [value] (Value v) { return (int) v == value; }),
        selection.end());
}

/**
    A click on a cell: alone it selects that cell only; with the command modifier it adds an unselected cell or
    removes a selected one, but never the last.
*/
template<typename Value>
void click (std::vector<Value>& selection, const KeySelector& cell, bool command)
{
    const auto value = cell.getKeyValue();

    if (!command)
        selection.assign (1, static_cast<Value> (value));
    else if (cell.isSelected())
        removeKeepingOne (selection, value);
    else
        selection.push_back (static_cast<Value> (value));
}

/** Shows the selection on every available cell; unavailable cells are left alone. */
template<typename Value>
void showOnCells (const juce::OwnedArray<KeySelector>& cells, const std::vector<Value>& selection)
{
    for (auto* cell : cells)
        if (cell->isAvailable())
            cell->setSelectState (contains (selection, cell->getKeyValue()));
}

/** The modifier that adds to a selection: Cmd on macOS, Ctrl elsewhere. */
inline bool isCommandDown()
{
    return juce::ModifierKeys::currentModifiers.isCommandDown();
}
} // namespace KeySelection
