#include "CCXRelativeInterface.h"

#include "CCAttributesBaseInterface.h"

void CCXRelativeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}
