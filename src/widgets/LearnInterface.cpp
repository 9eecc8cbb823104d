/*
 * Shows the help text in the side panel while the pointer is over the target or its children, and
 * clears it on exit.
 */
#include "LearnInterface.h"

LearnInterface::LearnInterface (juce::Component& targetComponent, const juce::String& text, SideInfoPanel* panel)
    : target (targetComponent)
    , sidePanel (panel)
    , helpText (text)
{
    // The true flag also delivers events from nested child components.
    target.addMouseListener (this, true);
}

LearnInterface::~LearnInterface()
{
    target.removeMouseListener (this);
}

void LearnInterface::mouseEnter (const juce::MouseEvent&)
{
    if (sidePanel != nullptr)
        sidePanel->setText (helpText);
}

void LearnInterface::mouseExit (const juce::MouseEvent&)
{
    if (sidePanel != nullptr)
        sidePanel->setText ("");
}
