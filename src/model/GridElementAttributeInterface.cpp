#include "GridElementAttributeInterface.h"

#include "APIZoneAttributesInterface.h"
#include "AbletonLaunchPadAttributesInterface.h"
#include "ButtonControlChangeAttributesInterface.h"
#include "ButtonNoteAttributesInterface.h"
#include "ButtonProgramChangeAttributesInterface.h"
#include "Fader1DAttributesInterface.h"
#include "Fader2DAttributesInterface.h"
#include "KeyAttributesInterface.h"

void GridElementAttributeInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (Fader1DAttributesInterface::getTreeIdentifier());
    array.push_back (Fader2DAttributesInterface::getTreeIdentifier());
    array.push_back (KeyAttributesInterface::getTreeIdentifier());
    array.push_back (ButtonNoteAttributesInterface::getTreeIdentifier());
    array.push_back (ButtonControlChangeAttributesInterface::getTreeIdentifier());
    array.push_back (ButtonProgramChangeAttributesInterface::getTreeIdentifier());
    array.push_back (AbletonLaunchPadAttributesInterface::getTreeIdentifier());
    array.push_back (APIZoneAttributesInterface::getTreeIdentifier());
}
