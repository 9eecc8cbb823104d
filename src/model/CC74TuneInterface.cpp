#include "CC74TuneInterface.h"

#include "CCAttributesBaseInterface.h"

void CC74TuneInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCAttributesBaseInterface::getTreeIdentifier());
}
