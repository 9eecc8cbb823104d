/*
 * Keeps an on and an off drawing as child components and fits each to the component's bounds using
 * the current placement; setState chooses which one is shown.
 */
#include "app/ComponentDrawable.h"

void ComponentDrawable::setDrawableOn (std::unique_ptr<juce::Drawable> drawable)
{
    take (drawableOn, std::move (drawable));
}

void ComponentDrawable::setDrawableOff (std::unique_ptr<juce::Drawable> drawable)
{
    take (drawableOff, std::move (drawable));
}

void ComponentDrawable::take (std::unique_ptr<juce::Drawable>& slot, std::unique_ptr<juce::Drawable> drawable)
{
    // The old drawing leaves the children before the assignment deletes it. A new drawing is added
    // hidden.
    if (slot != nullptr)
        removeChildComponent (slot.get());

    slot = std::move (drawable);

    if (slot != nullptr)
    {
        addChildComponent (slot.get());
        fit (slot.get());
    }
}

void ComponentDrawable::setState (bool on)
{
    if (drawableOn != nullptr)
        drawableOn->setVisible (on);
    if (drawableOff != nullptr)
        drawableOff->setVisible (!on);
}

void ComponentDrawable::resized()
{
    // setPlacement does not refit anything, so a new placement takes effect at the next resize or
    // take.
    fit (drawableOn.get());
    fit (drawableOff.get());
}

void ComponentDrawable::fit (juce::Drawable* drawable)
{
    if (drawable != nullptr)
        drawable->setTransformToFit (getLocalBounds().toFloat(), placement);
}
