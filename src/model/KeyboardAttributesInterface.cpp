#include "KeyboardAttributesInterface.h"

#include "CC74TuneInterface.h"
#include "GlissandoTuneInterface.h"
#include "ScaleInterface.h"

void KeyboardAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (ScaleInterface::getTreeIdentifier());
    array.push_back (GlissandoTuneInterface::getTreeIdentifier());
    array.push_back (CC74TuneInterface::getTreeIdentifier());
}
