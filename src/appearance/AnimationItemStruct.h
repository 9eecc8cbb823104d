#pragma once

#include "midipanels/ItemStruct.h"
#include "widgets/ColorSelectorItem.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/SliderItem.h"

/**
    The rows of one finger animation event ("AnimationEvent"): "Shape", "Coloring", "Color" and "Speed". A disabled
    shape shows "Shape" alone; "Color" shows only while the colouring is "Set". The subclasses differ in the shapes.
*/
class AnimationItemStruct : public ItemStruct
{
public:
    /** Binds the four rows to the event node, then applies the hide rule. */
    void updateAllElementStates (juce::ValueTree& event, juce::UndoManager* undoManager) override;

    /** Shows and hides rows by the event's shape and colouring; the owning panel lays itself out. */
    void updateHideShowItems (juce::ValueTree& event);

    ListSelectorItem shape{{}, nullptr, ItemComponent::Default};
    ListSelectorItem coloring{{}, nullptr, ItemComponent::Default};
    ColorSelectorItem color{{}, nullptr, ItemComponent::Default};
    SliderItem speed{{}, nullptr, ItemComponent::Default};

    static constexpr int disabledShape = 7;

protected:
    AnimationItemStruct();
    ~AnimationItemStruct() = default;
};

class ClickAnimationItemStruct final : public AnimationItemStruct
{
public:
    ClickAnimationItemStruct();
};

class SlideAnimationItemStruct final : public AnimationItemStruct
{
public:
    SlideAnimationItemStruct();
};

class ReleaseAnimationItemStruct final : public AnimationItemStruct
{
public:
    ReleaseAnimationItemStruct();
};
