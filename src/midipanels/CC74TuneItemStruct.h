#pragma once

#include "CCAttributesBaseItemStruct.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/SliderItem.h"

/** The rows of a keyboard's "CC74Tune" node (sound brightness under MPE): "Gesture", "Initial value", "Min/Max". */
class CC74TuneItemStruct final : public ItemStruct
{
public:
    CC74TuneItemStruct();

    /** Binds the rows to the node and the range to its "CCAttributesBase" child; the panel applies the hide rule. */
    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    /**
        With shown false every row is hidden. Otherwise "Gesture" shows, "Initial value" only for the relative
        gestures and "Min/Max" for every gesture but "None".
    */
    void updateHideShowItems (juce::ValueTree& tree, bool shown);

    ListSelectorItem gesture{{}, nullptr, ItemComponent::Default};
    SliderItem initialValue{{}, nullptr, ItemComponent::Default};
    CCAttributesBaseItemStruct attributes;
};
