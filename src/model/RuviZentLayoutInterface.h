#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "PropertyHolderString.h"
#include "RevisionsInterface.h"

/** Root of a layout file: the layout name, the program version and the revisions. */
class RuviZentLayoutInterface : public BaseTreeInterface<RuviZentLayoutInterface, BaseTreeType::Record>
{
public:
    RuviZentLayoutInterface() = default;
    /** Looks up the children this view hands out once, as the first child of each type. */
    explicit RuviZentLayoutInterface (juce::ValueTree node);

    static constexpr const char* typeName = "RivuZentLayout";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolderString propLayoutName;

    RevisionsInterface getRevisions() const { return revisions; }

private:
    RevisionsInterface revisions;
};
