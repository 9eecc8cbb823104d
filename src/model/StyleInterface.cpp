#include "StyleInterface.h"

#include "IntensityChangeInterface.h"
#include "StyleAttributesInterface.h"

void StyleInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleAttributesInterface::getTreeIdentifier());
    array.push_back (IntensityChangeInterface::getTreeIdentifier());
}
