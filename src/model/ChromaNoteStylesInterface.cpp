#include "ChromaNoteStylesInterface.h"

#include "StyleInterface.h"

void ChromaNoteStylesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
}
