/*
 * Builds the vibrato rows, an inverted "Enabled" tick over the node's "disabled" and intensity and
 * smoothing sliders labelled Low to High, and binds all three to a node before hiding the sliders
 * while disabled.
 */
#include "VibratoTuneItemStruct.h"

#include "model/VibratoTuneInterface.h"

VibratoTuneItemStruct::VibratoTuneItemStruct()
{
    enabled.setPropertyAndName ("Enabled", &VibratoTuneInterface::propDisabled, ItemComponent::Default);
    enabled.inverted = true;
    intensity.setPropertyAndName ("Intensity", &VibratoTuneInterface::propIntensity, ItemComponent::Default);
    smoothing.setPropertyAndName ("Smoothing", &VibratoTuneInterface::propSmoothing, ItemComponent::Default);

    itemComponents = {&enabled, &intensity, &smoothing};
}

void VibratoTuneItemStruct::updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager)
{
    enabled.setPropertyCallback (tree, undoManager);
    intensity.setPropertyCallback (tree, undoManager);
    smoothing.setPropertyCallback (tree, undoManager);
    // Runs after binding, so the shown rows follow the switch of the node just bound.
    updateHideShowItems (tree);
}

void VibratoTuneItemStruct::updateHideShowItems (juce::ValueTree& tree)
{
    showRowsAfterEnabled (tree);
}
