#include "RevisionsInterface.h"

#include "LayoutTagInterface.h"

void RevisionsInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (LayoutTagInterface::getTreeIdentifier());
}
