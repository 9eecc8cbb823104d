#include "GridElementInterface.h"

#include "AnimationInterface.h"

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
