#include "KeyAttributesInterface.h"

#include "CCPressureInterface.h"
#include "CCXAbsoluteInterface.h"
#include "CCXRelativeInterface.h"
#include "CCYAbsoluteInterface.h"
#include "CCYRelativeInterface.h"
#include "LiftTuneInterface.h"
#include "NoteInterface.h"
#include "PressureTuneInterface.h"
#include "VelocityTuneInterface.h"
#include "VibratoTuneInterface.h"

void KeyAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (NoteInterface::getTreeIdentifier());
    array.push_back (VelocityTuneInterface::getTreeIdentifier());
    array.push_back (LiftTuneInterface::getTreeIdentifier());
    array.push_back (PressureTuneInterface::getTreeIdentifier());
    array.push_back (VibratoTuneInterface::getTreeIdentifier());
    array.push_back (CCPressureInterface::getTreeIdentifier());
    array.push_back (CCXAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCYAbsoluteInterface::getTreeIdentifier());
    array.push_back (CCXRelativeInterface::getTreeIdentifier());
    array.push_back (CCYRelativeInterface::getTreeIdentifier());
}
