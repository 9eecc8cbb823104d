#include "CCYAbsoluteInterface.h"

#include "CCAttributesBaseInterface.h"

void CCYAbsoluteInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}
