#include "CCYRelativeInterface.h"

#include "CCAttributesBaseInterface.h"

void CCYRelativeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}
