#include "LayoutInterface.h"

#include "AltLayoutInterface.h"
#include "MainLayoutInterface.h"
#include "VersionRuviDataInterface.h"

LayoutInterface::LayoutInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , mainLayoutTree (getValueTree().getChildWithName (MainLayoutInterface::getTreeIdentifier()))
    , altLayoutTree (getValueTree().getChildWithName (AltLayoutInterface::getTreeIdentifier()))
{
}

void LayoutInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (MainLayoutInterface::getTreeIdentifier());
    array.push_back (AltLayoutInterface::getTreeIdentifier());
    array.push_back (VersionRuviDataInterface::getTreeIdentifier());
}
