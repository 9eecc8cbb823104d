#pragma once

#include "model/Layout.h"
#include "model/LayoutInterface.h"
#include "model/RuviZentLayoutInterface.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstdint>
#include <string>

/**
    The open layout: its root tree, the layout being edited, the file it belongs to, whether it has unsaved
    changes, and the undo history of its edits.

    A root tree is adopted only after the whole tree has passed validation. Adopting assigns the manager's own
    handle of the root (getRootTree) in place, so a juce::ValueTree::Listener added to it stays attached to whatever
    layout is open and is told of each change of layout through valueTreeRedirected. Adopting a different root also
    clears the undo history: its steps belong to the layout that was closed.

    The layout editor owns one manager, reads and sets layoutNeedSave itself and passes undoManager to every edit.
    Message thread only.
*/
class LayoutManager
{
public:
    /** Opens a new empty layout named "New Layout". */
    LayoutManager();

    /** Opens the given root tree, which the caller has built valid (a layout read elsewhere, a test layout). */
    explicit LayoutManager (juce::ValueTree initialRoot);

    ~LayoutManager() = default;

    /** Validates the root tree and adopts it (the tree itself, not a copy). When it does not conform, shows the
        "Layout loading error" box, changes nothing and returns false. The path and the flag stay as they are. */
    bool loadLayoutTree (juce::ValueTree newRoot);

    /** Reads, validates and adopts a layout file and remembers its path. False when the file cannot be read or is
        refused by LayoutFileReader (silently) or does not conform (with the box of loadLayoutTree); then nothing
        changes. */
    bool loadLayout (const std::string& filePath);

    /**
        Names the layout after the file and writes it there. The path must end in ".rvl" exactly (letter case
        included) and have a non-empty name before it. Texts are written in LayoutFileText's form, so control
        characters in them open again as they were.

        The file is written beside the target first, checked to hold every byte of the document, and then moved over
        it, so a failed save (a full disk included) leaves any file already at the target as it was. Only a complete
        write sets the root's "name" (through undoManager), clears layoutNeedSave and remembers the path; any failure
        returns false and changes nothing. (If the system reports that the folder could not be synced after the
        move, the file is in place but the save returns false and changes nothing else, so it is made again.)
    */
    bool saveLayout (const std::string& filePath);

    /** Adopts a new empty layout named "New Layout" and forgets the path. */
    void createNewLayout();

    /** How many more grid elements the main (false) or alt (true) half can take (48 at most), counted in the packed
        record of the current layout. A current layout that no longer conforms counts as 49 (and 5 keyboards). */
    std::uint8_t getNumGridElementAvailable (bool alt);

    /** How many more keyboards the main (false) or alt (true) half can take. */
    std::uint8_t getNumKeyboardsAvailable (bool alt);

    /** True when the file's name ends in ".rvl", in any letter case. */
    static bool isLayoutFile (const juce::File& file);

    /** The manager's handle of the open root; listeners added here follow every adopted layout. */
    juce::ValueTree& getRootTree() noexcept { return rootTree; }
    const juce::ValueTree& getRootTree() const noexcept { return rootTree; }

    static constexpr const char* newLayoutName = "New Layout";
    static constexpr const char* layoutFileExtension = ".rvl";
    static constexpr const char* loadErrorTitle = "Layout loading error";

    /** The text of the "Layout loading error" box, download link included. */
    static juce::String getLoadErrorMessage();

    /** View of the open "RivuZentLayout" root and of its "Revisions" child. */
    RuviZentLayoutInterface layoutRoot;
    /** View of the "Layout" node being edited, with its "MainLayout" and "AltLayout" children. */
    LayoutInterface currentLayout;
    /** The file the open layout was last opened from or saved to; empty for a new layout. */
    std::string layoutPath;
    /** True when the open layout has changes that are not saved; set by the editor, cleared by saveLayout. */
    bool layoutNeedSave = false;
    /** The undo history of the open layout. */
    juce::UndoManager undoManager{30000, 30};

private:
    void adopt (const juce::ValueTree& newRoot);
    /** The current layout as a packed record, to count the elements of each half. */
    Layout packCurrentLayout() const;

    /** The open root; the handle that listeners are added to (the views hand out copies of theirs). */
    juce::ValueTree rootTree;

    JUCE_DECLARE_NON_COPYABLE (LayoutManager)
};
