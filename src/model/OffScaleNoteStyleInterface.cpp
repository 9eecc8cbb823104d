/*
 * Wraps a style in an "OffScaleNoteStyle" node whose only child is the style's own node, and reads
 * the style back from that child.
 */
#include "OffScaleNoteStyleInterface.h"

#include "RecordConversion.h"
#include "StyleInterface.h"

void OffScaleNoteStyleInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
}

juce::ValueTree OffScaleNoteStyleInterface::createTreeFromDataStruct (const Style& style)
{
    auto node = conversion::makeNode<OffScaleNoteStyleInterface>();
    node.appendChild (StyleInterface::createTreeFromDataStruct (style), nullptr);
    return node;
}

void OffScaleNoteStyleInterface::createDataStruct (const juce::ValueTree& tree, Style& style)
{
    // Takes child 0 by position, not by type; when the node has no children, getChild gives an
    // invalid tree.
    StyleInterface::createDataStruct (tree.getChild (0), style);
}
