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
};
