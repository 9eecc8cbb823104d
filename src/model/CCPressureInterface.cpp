#include "CCPressureInterface.h"

#include "CCAttributesBaseInterface.h"

void CCPressureInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}
