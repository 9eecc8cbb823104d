#include "RuviZentLayoutInterface.h"

#include "LayoutInterface.h"
#include "LayoutUtils.h"
#include "RecordConversion.h"
#include "VersionRuviZentInterface.h"

// Builds the root node of a layout file: its name as text, then the program's version node, then
// the revisions node. The constructor also keeps a revisions accessor on the node's "Revisions"
// child.
RuviZentLayoutInterface::RuviZentLayoutInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , revisions (getValueTree().getChildWithName (RevisionsInterface::getTreeIdentifier()))
{
}

void RuviZentLayoutInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (VersionRuviZentInterface::getTreeIdentifier());
    array.push_back (RevisionsInterface::getTreeIdentifier());
}

juce::ValueTree RuviZentLayoutInterface::createTreeFromDataStruct (std::string layoutName,
                                                                   const Version& programVersion,
                                                                   const std::vector<Layout>& layouts)
{
    auto node = conversion::makeNode<RuviZentLayoutInterface>();
    // The name is set directly under the descriptor's key, because writing through a text
    // descriptor does nothing.
    node.setProperty (propLayoutName.property, juce::String (layoutName), nullptr);
    node.appendChild (VersionRuviZentInterface::createTreeFromDataStruct (programVersion), nullptr);
    node.appendChild (RevisionsInterface::createTreeFromDataStruct (layouts), nullptr);
    return node;
}

juce::ValueTree RuviZentLayoutInterface::createTreeEmptyLayout (std::string layoutName)
{
    // The single empty layout becomes revision 1 of the new tree, tagged with the program's own
    // version.
    const std::vector<Layout> layouts{LayoutInterface::createEmptyLayout()};
    return createTreeFromDataStruct (std::move (layoutName), LayoutUtils::createRuviZentVersion(), layouts);
}
