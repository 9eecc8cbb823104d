#pragma once

#include "BaseTreeInterface.h"
#include "Layout.h"
#include <string>
#include <vector>

/** The stored revisions of a layout, one layout tag each. */
class RevisionsInterface : public BaseTreeInterface<RevisionsInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Revisions";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    /** A new "Revisions" node with one "LayoutTag" per layout, numbered from 1 and dated now. */
    static juce::ValueTree createTreeFromDataStruct (const std::vector<Layout>& layouts);
    /** Appends a "LayoutTag" numbered one more than the node's number of children, without undo. */
    static void addRevisionToTree (juce::ValueTree& tree, const Layout& layout, std::string tagName, std::string date);
    /** The first "LayoutTag" child of the held node (an invalid tree when there is none). */
    juce::ValueTree getLastLayoutTagTree() const;
};
