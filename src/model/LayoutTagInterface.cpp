#include "LayoutTagInterface.h"

LayoutTagInterface::LayoutTagInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , layout (getValueTree().getChildWithName (LayoutInterface::getTreeIdentifier()))
{
}

void LayoutTagInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (LayoutInterface::getTreeIdentifier());
}
