#pragma once

#include "ItemStruct.h"
#include "widgets/DoubleSliderItem.h"

/**
    The output range of a controller: one "Min/Max" row over a "CCAttributesBase" node. The node's tracking, filter,
    intensity and smoothing have no row and keep their stored values.
*/
class CCAttributesBaseItemStruct final : public ItemStruct
{
public:
    CCAttributesBaseItemStruct();

    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    DoubleSliderItem minMax{{}, nullptr, nullptr, ItemComponent::Default};
};
