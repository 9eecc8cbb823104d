#include "CCXAbsoluteInterface.h"

#include "CCAttributesBaseInterface.h"

void CCXAbsoluteInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}
