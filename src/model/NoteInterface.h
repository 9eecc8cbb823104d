#pragma once

#include "BaseTreeInterface.h"
#include "Note.h"
#include "PropertyHolder.h"

/** Node type "Note" of the layout tree. */
class NoteInterface : public BaseTreeInterface<NoteInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Note";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<Note::Root> propRoot;
    static PropertyHolder<unsigned char> propBaseOctave;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Note& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Note& record);
};
