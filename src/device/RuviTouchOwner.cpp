/*
 * Turns the link's plain component pointer into the owner interface.
 */
#include "device/RuviTouchOwner.h"

RuviTouchOwner* RuviTouchOwner::from (juce::Component* owner) noexcept
{
    return dynamic_cast<RuviTouchOwner*> (owner);
}
