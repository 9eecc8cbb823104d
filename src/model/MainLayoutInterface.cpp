#include "MainLayoutInterface.h"

#include "GridElementInterface.h"
#include "KeyboardInterface.h"

void MainLayoutInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (GridElementInterface::getTreeIdentifier());
    array.push_back (KeyboardInterface::getTreeIdentifier());
}
