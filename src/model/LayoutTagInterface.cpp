/*
 * Builds the "LayoutTag" view and node. The view finds its "Layout" child once, when it is
 * constructed. createTreeFromDataStruct wraps a converted layout record in a new tag node that
 * also holds the revision, name and date.
 */
#include "LayoutTagInterface.h"
#include "RecordConversion.h"

// The base class takes the node first, so the layout lookup reads it; when there is no "Layout"
// child, the view wraps an invalid tree.
LayoutTagInterface::LayoutTagInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , layout (getValueTree().getChildWithName (LayoutInterface::getTreeIdentifier()))
{
}

void LayoutTagInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (LayoutInterface::getTreeIdentifier());
}

juce::ValueTree LayoutTagInterface::createTreeFromDataStruct (const Layout& layout,
                                                              std::string tagName,
                                                              std::string date,
                                                              const std::uint64_t& revision)
{
    auto node = conversion::makeNode<LayoutTagInterface>();
    // The revision is cast to juce::int64, the widest integer type a juce::var holds.
    conversion::setField (node, propRevision, static_cast<juce::int64> (revision));
    node.setProperty (propTagName.property, juce::String (tagName), nullptr);
    node.setProperty (propDate.property, juce::String (date), nullptr);
    node.appendChild (LayoutInterface::createTreeFromDataStruct (layout), nullptr);
    return node;
}
