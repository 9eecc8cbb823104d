#include "Fader2DAttributesInterface.h"

#include "CCPressureInterface.h"
#include "CCXAbsoluteInterface.h"
#include "CCYAbsoluteInterface.h"

void Fader2DAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (CCXAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCYAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCPressureInterface::getTreeIdentifier());
}
