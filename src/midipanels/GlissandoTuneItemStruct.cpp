/*
 * Builds the four glissando rows over the GlissandoTune descriptors and binds them to a given node
 * with its undo manager. It then shows every row after the first only while the node's disabled is
 * 0.
 */
#include "GlissandoTuneItemStruct.h"

#include "model/GlissandoTuneInterface.h"

GlissandoTuneItemStruct::GlissandoTuneItemStruct()
{
    enabled.setPropertyAndName ("Enabled", &GlissandoTuneInterface::propDisabled, ItemComponent::Default);
    // Inverted because the row reads as enabled while its property stores disabled.
    enabled.inverted = true;
    yEnabled.setPropertyAndName ("Y enabled", &GlissandoTuneInterface::propYDisabled, ItemComponent::Default);
    yEnabled.inverted = true;
    pitchBend.setPropertyAndName ("Pitchbend", &GlissandoTuneInterface::propPitchBendRange, ItemComponent::Default);
    smoothing.setPropertyAndName ("Smoothing", &GlissandoTuneInterface::propSmoothing, ItemComponent::Default);

    // Order matters: enabled must be index 0, which the hide rule skips, so Y enabled hides with
    // the rest.
    itemComponents = {&enabled, &yEnabled, &pitchBend, &smoothing};
}

void GlissandoTuneItemStruct::updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager)
{
    enabled.setPropertyCallback (tree, undoManager);
    yEnabled.setPropertyCallback (tree, undoManager);
    pitchBend.setPropertyCallback (tree, undoManager);
    smoothing.setPropertyCallback (tree, undoManager);
    updateHideShowItems (tree);
}

void GlissandoTuneItemStruct::updateHideShowItems (juce::ValueTree& tree)
{
    showRowsAfterEnabled (tree);
}
