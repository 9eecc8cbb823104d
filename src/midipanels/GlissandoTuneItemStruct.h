#pragma once

#include "ItemStruct.h"
#include "widgets/CheckboxItem.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SliderItem.h"

/**
    The rows of a keyboard's "GlissandoTune" node: "Enabled", "Y enabled", "Pitchbend" (the pitch-bend range in
    semitones) and "Smoothing". Its "filter" and "style" have no row.
*/
class GlissandoTuneItemStruct final : public ItemStruct
{
public:
    GlissandoTuneItemStruct();

    /** Binds the rows to the node, then applies the hide rule. */
    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    /** Every row but "Enabled", "Y enabled" included, is shown exactly while the node's "disabled" is 0. */
    void updateHideShowItems (juce::ValueTree& tree);

    CheckboxItem enabled{{}, nullptr, ItemComponent::Default};
    CheckboxItem yEnabled{{}, nullptr, ItemComponent::Default};
    SliderItem pitchBend{{}, nullptr, ItemComponent::Default};
    NonNumericSliderItem smoothing{{}, "Low", "High", nullptr, ItemComponent::Default};
};
