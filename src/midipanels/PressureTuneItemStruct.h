#pragma once

#include "ItemStruct.h"
#include "widgets/CheckboxItem.h"
#include "widgets/DoubleSliderItem.h"

/** The rows of a "PressureTune" node: "Enabled" and the "Min/Max" of the pressure output. */
class PressureTuneItemStruct final : public ItemStruct
{
public:
    PressureTuneItemStruct();

    /** Binds the rows to the node, then applies the hide rule. */
    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    /** "Min/Max" is shown exactly while the node's "disabled" is 0. */
    void updateHideShowItems (juce::ValueTree& tree);

    CheckboxItem enabled{{}, nullptr, ItemComponent::Default};
    DoubleSliderItem minMax{{}, nullptr, nullptr, ItemComponent::Default};
};
