#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** A picture with two states (on and off), each an owned drawing fitted into the component. */
class ComponentDrawable : public juce::Component
{
public:
    ComponentDrawable() = default;

    /** Takes the drawing for the on state, replacing (and deleting) the one it held; it starts hidden. */
    void setDrawableOn (std::unique_ptr<juce::Drawable> drawable);
    /** Takes the drawing for the off state, replacing (and deleting) the one it held; it starts hidden. */
    void setDrawableOff (std::unique_ptr<juce::Drawable> drawable);

    /** Shows the on drawing and hides the off one when on is true, the reverse otherwise. */
    void setState (bool on);

    void setPlacement (juce::RectanglePlacement newPlacement) noexcept { placement = newPlacement; }

    juce::Drawable* getDrawableOn() const noexcept { return drawableOn.get(); }
    juce::Drawable* getDrawableOff() const noexcept { return drawableOff.get(); }

    void resized() override;

private:
    void take (std::unique_ptr<juce::Drawable>& slot, std::unique_ptr<juce::Drawable> drawable);
    void fit (juce::Drawable* drawable);

    std::unique_ptr<juce::Drawable> drawableOn;
    std::unique_ptr<juce::Drawable> drawableOff;
    juce::RectanglePlacement placement{juce::RectanglePlacement::doNotResize};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComponentDrawable)
};
