#include "ButtonNoteAttributesInterface.h"

#include "NoteInterface.h"

void ButtonNoteAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (NoteInterface::getTreeIdentifier());
}
