#include "Fader1DAttributesInterface.h"

#include "CCPressureInterface.h"
#include "CCYAbsoluteInterface.h"

void Fader1DAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCYAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCPressureInterface::getTreeIdentifier());
}
