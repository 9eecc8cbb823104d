/*
 * Converts a whole Style record to a "Style" node with an IntensityChange child and a
 * StyleAttributes child, and back. Writing appends them in that order. Reading finds each child by
 * type with firstChild, so child order in a loaded tree does not matter. A missing StyleAttributes
 * child reaches StyleAttributesInterface as an invalid tree, which it reads as Disabled.
 */
#include "StyleInterface.h"

#include "IntensityChangeInterface.h"
#include "RecordConversion.h"
#include "StyleAttributesInterface.h"

// Lists the two child types that createTreeFromDataStruct appends.
void StyleInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleAttributesInterface::getTreeIdentifier());
    array.push_back (IntensityChangeInterface::getTreeIdentifier());
}

juce::ValueTree StyleInterface::createTreeFromDataStruct (const Style& record)
{
    auto node = conversion::makeNode<StyleInterface>();
    node.appendChild (IntensityChangeInterface::createTreeFromDataStruct (record.getIntensityChange()), nullptr);
    node.appendChild (StyleAttributesInterface::createTreeFromDataStruct (record), nullptr);
    return node;
}

void StyleInterface::createDataStruct (const juce::ValueTree& tree, Style& record)
{
    IntensityChangeInterface::createDataStruct (getIntensityChangeTree (tree), record.getIntensityChange());
    StyleAttributesInterface::createDataStruct (getStyleAttributesTree (tree), record);
}

juce::ValueTree StyleInterface::getStyleAttributesTree (const juce::ValueTree& tree)
{
    return conversion::firstChild<StyleAttributesInterface> (tree);
}

juce::ValueTree StyleInterface::getIntensityChangeTree (const juce::ValueTree& tree)
{
    return conversion::firstChild<IntensityChangeInterface> (tree);
}
