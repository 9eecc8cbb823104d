#pragma once

#include "ItemStruct.h"
#include "widgets/CheckboxItem.h"
#include "widgets/NonNumericSliderItem.h"

/** The rows of a "VibratoTune" node: "Enabled", "Intensity" and "Smoothing". Its "style" has no row. */
class VibratoTuneItemStruct final : public ItemStruct
{
public:
    VibratoTuneItemStruct();

    /** Binds the rows to the node, then applies the hide rule. */
    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    /** Every row but "Enabled" is shown exactly while the node's "disabled" is 0. */
    void updateHideShowItems (juce::ValueTree& tree);

    CheckboxItem enabled{{}, nullptr, ItemComponent::Default};
    NonNumericSliderItem intensity{{}, "Low", "High", nullptr, ItemComponent::Default};
    NonNumericSliderItem smoothing{{}, "Low", "High", nullptr, ItemComponent::Default};
};
