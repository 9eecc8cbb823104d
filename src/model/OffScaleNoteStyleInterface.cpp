#include "OffScaleNoteStyleInterface.h"

#include "StyleInterface.h"

void OffScaleNoteStyleInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
}
