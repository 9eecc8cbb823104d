#include "RevisionsInterface.h"

#include "LayoutTagInterface.h"
#include "RecordConversion.h"

void RevisionsInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (LayoutTagInterface::getTreeIdentifier());
}

// Builds and extends the "Revisions" node, whose "LayoutTag" children each hold one layout with a
// tag name, a date and a revision number.
juce::ValueTree RevisionsInterface::createTreeFromDataStruct (const std::vector<Layout>& layouts)
{
    auto node = conversion::makeNode<RevisionsInterface>();
    for (const auto& layout : layouts)
        addRevisionToTree (node, layout, {}, juce::Time::getCurrentTime().toISO8601 (true).toStdString());
    return node;
}

void RevisionsInterface::addRevisionToTree (juce::ValueTree& tree,
                                            const Layout& layout,
                                            std::string tagName,
                                            std::string date)
{
    // Counts every child, whatever its type, so appending to a node with two children gives
    // revision 3.
    const auto revision = static_cast<std::uint64_t> (tree.getNumChildren()) + 1;
    tree.appendChild (
        LayoutTagInterface::createTreeFromDataStruct (layout, std::move (tagName), std::move (date), revision),
        nullptr);
}

juce::ValueTree RevisionsInterface::getLastLayoutTagTree() const
{
    return conversion::firstChild<LayoutTagInterface> (getValueTree());
}
