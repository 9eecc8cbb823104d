#include "RuviZentLayoutInterface.h"

#include "VersionRuviZentInterface.h"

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
