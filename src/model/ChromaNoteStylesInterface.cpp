/*
 * Converts between twelve Style records and a "ChromaNoteStyles" list node whose children are
 * Style nodes, matched by position in both directions, so child i always corresponds to record i
 * and the children's order carries the meaning.
 */
#include "ChromaNoteStylesInterface.h"

#include "RecordConversion.h"
#include "StyleInterface.h"

void ChromaNoteStylesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
}

juce::ValueTree ChromaNoteStylesInterface::createTreeFromDataStruct (const Style (&styles)[12])
{
    auto node = conversion::makeNode<ChromaNoteStylesInterface>();
    for (const auto& style : styles)
        node.appendChild (StyleInterface::createTreeFromDataStruct (style), nullptr);
    return node;
}

void ChromaNoteStylesInterface::createDataStruct (const juce::ValueTree& tree, Style (&styles)[12])
{
    for (int i = 0; i < 12; ++i)
        StyleInterface::createDataStruct (tree.getChild (i), styles[i]);
}
