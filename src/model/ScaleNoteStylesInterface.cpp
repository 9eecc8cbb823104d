#include "ScaleNoteStylesInterface.h"

#include "StyleInterface.h"

void ScaleNoteStylesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleInterface::getTreeIdentifier());
}
