/*
 * Builds the pressure tune's rows, an "Enabled" tick over the node's "disabled" and a two-handle
 * min/max row, and binds them before applying the rule that hides min/max while disabled.
 */
#include "PressureTuneItemStruct.h"

#include "model/PressureTuneInterface.h"

PressureTuneItemStruct::PressureTuneItemStruct()
{
    enabled.setPropertyAndName ("Enabled", &PressureTuneInterface::propDisabled, ItemComponent::Default);
    // Inverted, so a tick stands for "disabled" being 0.
    enabled.inverted = true;
    minMax.setPropertyAndName (
        "Min/Max", &PressureTuneInterface::propMinValue, &PressureTuneInterface::propMaxValue, ItemComponent::Default);

    itemComponents = {&enabled, &minMax};
}

void PressureTuneItemStruct::updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager)
{
    enabled.setPropertyCallback (tree, undoManager);
    minMax.setPropertyCallback (tree, undoManager);
    updateHideShowItems (tree);
}

void PressureTuneItemStruct::updateHideShowItems (juce::ValueTree& tree)
{
    showRowsAfterEnabled (tree);
}
