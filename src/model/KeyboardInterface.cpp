#include "KeyboardInterface.h"

#include "AnimationInterface.h"
#include "ChromaNoteStylesInterface.h"
#include "KeyAttributesInterface.h"
#include "OffScaleNoteStyleInterface.h"
#include "ScaleNoteStylesInterface.h"

KeyboardInterface::KeyboardInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , keyboardAttributes (getValueTree().getChildWithName (KeyboardAttributesInterface::getTreeIdentifier()))
    , geometry (getValueTree().getChildWithName (GeometryInterface::getTreeIdentifier()))
{
}

void KeyboardInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationInterface::getTreeIdentifier());
    array.push_back (GeometryInterface::getTreeIdentifier());
    array.push_back (KeyAttributesInterface::getTreeIdentifier());
    array.push_back (KeyboardAttributesInterface::getTreeIdentifier());
    array.push_back (ChromaNoteStylesInterface::getTreeIdentifier());
    array.push_back (ScaleNoteStylesInterface::getTreeIdentifier());
    array.push_back (OffScaleNoteStyleInterface::getTreeIdentifier());
}
