#pragma once

#include "BaseTreeInterface.h"
#include "Layout.h"
#include "PropertyHolder.h"
#include <cstdint>

/** A whole layout: id, MIDI FX flags, the main and alt halves and the data version. */
class LayoutInterface : public BaseTreeInterface<LayoutInterface, BaseTreeType::Record>
{
public:
    LayoutInterface() = default;
    /** Looks up the children this view hands out once, as the first child of each type. */
    explicit LayoutInterface (juce::ValueTree node);

    static constexpr const char* typeName = "Layout";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<std::uint64_t> propUniqueID;
    static PropertyHolder<bool> propMainMidiFX;
    static PropertyHolder<bool> propAltMidiFX;

    juce::ValueTree getMainLayoutTree() const { return mainLayoutTree; }
    juce::ValueTree getAltLayoutTree() const { return altLayoutTree; }

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Layout& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Layout& record);

    /** The empty layout record: a new id (0..65535), the program's data version, no elements, both MIDI FX flags
        off, every other byte 0xFF. */
    static Layout createEmptyLayout();

    /** A new half node ("MainLayout" or "AltLayout") holding the half's grid elements, then its keyboards. The
        counts of a record from outside are limited to 48 and 4, so no count leads past the record. */
    static juce::ValueTree
    createHalfTreeFromDataStruct (const juce::Identifier& type, const Layout& record, Layout::Half half);
    /** Adds the grid elements and keyboards of a half node to the half's slots in tree order, counting them; the
        elements beyond 48 and the keyboards beyond 4 are dropped. */
    static void createHalfDataStruct (const juce::ValueTree& tree, Layout& record, Layout::Half half);

private:
    juce::ValueTree mainLayoutTree;
    juce::ValueTree altLayoutTree;
};
