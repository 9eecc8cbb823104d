/*
 * Converts a whole grid element to and from a node with four children: style, animations, geometry
 * and the type-and-attribute variant. Each child is built and read by its own interface, each
 * working on its own part of the record.
 */
#include "GridElementInterface.h"

#include "AnimationInterface.h"
#include "RecordConversion.h"

// Binds the attribute, geometry and style children by name once, when the wrapper is made.
GridElementInterface::GridElementInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , gridElementAttribute (getValueTree().getChildWithName (GridElementAttributeInterface::getTreeIdentifier()))
    , geometry (getValueTree().getChildWithName (GeometryInterface::getTreeIdentifier()))
    , style (getValueTree().getChildWithName (StyleInterface::getTreeIdentifier()))
{
}

void GridElementInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
    array.push_back (AnimationInterface::getTreeIdentifier());
    array.push_back (GeometryInterface::getTreeIdentifier());
    array.push_back (GridElementAttributeInterface::getTreeIdentifier());
}

juce::ValueTree GridElementInterface::createTreeFromDataStruct (const GridElement& record)
{
    auto node = conversion::makeNode<GridElementInterface>();
    // Children are appended in the same order as the identifier list above.
    node.appendChild (StyleInterface::createTreeFromDataStruct (record.getStyle()), nullptr);
    node.appendChild (AnimationInterface::createTreeFromDataStruct (record.getAnimations()), nullptr);
    node.appendChild (GeometryInterface::createTreeFromDataStruct (record.getGeometry()), nullptr);
    node.appendChild (GridElementAttributeInterface::createTreeFromDataStruct (record), nullptr);
    return node;
}

void GridElementInterface::createDataStruct (const juce::ValueTree& tree, GridElement& record)
{
    // Each part is looked up by node type rather than by position, so child order does not matter
    // when reading.
    StyleInterface::createDataStruct (conversion::firstChild<StyleInterface> (tree), record.getStyle());
    AnimationInterface::createDataStruct (conversion::firstChild<AnimationInterface> (tree), record.getAnimations());
    GeometryInterface::createDataStruct (conversion::firstChild<GeometryInterface> (tree), record.getGeometry());
    // Runs last; it writes byte 53 and the attribute area, which the three parts above, writing
    // through their own member references, do not touch.
    GridElementAttributeInterface::createDataStruct (getGridElementAttributeTree (tree), record);
}

juce::ValueTree GridElementInterface::getGridElementAttributeTree (const juce::ValueTree& tree)
{
    return conversion::firstChild<GridElementAttributeInterface> (tree);
}
