/*
 * Converts the eleven scale-note styles between a list node of "Style" children and a fixed array,
 * passing each element to StyleInterface in index order.
 */
#include "ScaleNoteStylesInterface.h"

#include "RecordConversion.h"
#include "StyleInterface.h"

void ScaleNoteStylesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
}

juce::ValueTree ScaleNoteStylesInterface::createTreeFromDataStruct (const Style (&styles)[11])
{
    auto node = conversion::makeNode<ScaleNoteStylesInterface>();
    // The null undo manager means building the node records no undo step.
    for (const auto& style : styles)
        node.appendChild (StyleInterface::createTreeFromDataStruct (style), nullptr);
    return node;
}

void ScaleNoteStylesInterface::createDataStruct (const juce::ValueTree& tree, Style (&styles)[11])
{
    // Children are matched by position, not by type; getChild past the last child returns an
    // invalid tree, which StyleInterface receives as it is.
    for (int i = 0; i < 11; ++i)
        StyleInterface::createDataStruct (tree.getChild (i), styles[i]);
}
