/*
 * Sets up the animation rows, binds them to an event node and decides which rows show from the
 * event's shape and colouring values.
 */
#include "appearance/AnimationItemStruct.h"

#include "model/AnimationEventInterface.h"

AnimationItemStruct::AnimationItemStruct()
{
    shape.setPropertyAndName ("Shape", &AnimationEventInterface::propShape, ItemComponent::Default);
    coloring.setPropertyAndName ("Coloring", &AnimationEventInterface::propColoring, ItemComponent::Default);
    coloring.addItems ({{"FromElement", 0}, {"Set", 1}});
    color.setPropertyAndName ("Color", &AnimationEventInterface::propColor, ItemComponent::Default);
    speed.setPropertyAndName ("Speed", &AnimationEventInterface::propSpeed, ItemComponent::Default);

    // itemComponents drives binding and page layout; colorSelectorItems lists the rows that the
    // appearance panel registers for colour picking.
    itemComponents = {&shape, &coloring, &color, &speed};
    colorSelectorItems = {&color};
}

void AnimationItemStruct::updateAllElementStates (juce::ValueTree& event, juce::UndoManager* undoManager)
{
    for (auto* row : itemComponents)
        row->setPropertyCallback (event, undoManager);

    updateHideShowItems (event);
}

void AnimationItemStruct::updateHideShowItems (juce::ValueTree& event)
{
    // Reads a property as a 64-bit integer and keeps its low 8 bits, so 0x107 reads as 7.
    const auto low8 = [&event] (PropertyHolderBase& descriptor)
    { return (int) (PropertyHolderBase::readInt64 (event[descriptor.getProperty()]) & 0xff); };

    shape.showItemComponent (true);

    // A disabled shape hides the other three rows and stops there.
    if (low8 (AnimationEventInterface::propShape) == disabledShape)
    {
        coloring.showItemComponent (false);
        color.showItemComponent (false);
        speed.showItemComponent (false);
        return;
    }

    coloring.showItemComponent (true);
    speed.showItemComponent (true);
    // Coloring 0 ("FromElement") hides Color; any other value, such as 1 ("Set"), shows it.
    color.showItemComponent (low8 (AnimationEventInterface::propColoring) != 0);
}

ClickAnimationItemStruct::ClickAnimationItemStruct()
{
    // The shape ids are stored values, not list positions: Slide uses 2 for Halo, and all three
    // subclasses use disabledShape for Disabled.
    shape.addItems ({{"Glow", 0}, {"Ripple", 1}, {"Disabled", disabledShape}});
}

SlideAnimationItemStruct::SlideAnimationItemStruct()
{
    shape.addItems ({{"Glow", 0}, {"Halo", 2}, {"Disabled", disabledShape}});
}

ReleaseAnimationItemStruct::ReleaseAnimationItemStruct()
{
    shape.addItems ({{"Glow", 0}, {"Ripple", 1}, {"Disabled", disabledShape}});
}
