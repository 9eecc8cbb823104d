#pragma once

#include "BaseTreeInterface.h"
#include "Layout.h"
#include "PropertyHolder.h"
#include "PropertyHolderString.h"
#include "RevisionsInterface.h"
#include <string>
#include <vector>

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

    /** A new root named after the layout, with the program version and one revision per layout. */
    static juce::ValueTree createTreeFromDataStruct (std::string layoutName,
                                                     const Version& programVersion,
                                                     const std::vector<Layout>& layouts);
    /** A new root of an empty layout with the program's version. */
    static juce::ValueTree createTreeEmptyLayout (std::string layoutName);

private:
    RevisionsInterface revisions;
};
