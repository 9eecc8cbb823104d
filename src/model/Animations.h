#pragma once

#include "model/AnimationEvent.h"

/** The three finger animations of an element, as the device stores them (12 bytes). */
struct Animations
{
    /** Played when a finger presses. */
    AnimationEvent& getClick() noexcept { return click; }
    const AnimationEvent& getClick() const noexcept { return click; }
    /** Played while a finger slides. */
    AnimationEvent& getSlide() noexcept { return slide; }
    const AnimationEvent& getSlide() const noexcept { return slide; }
    /** Played when a finger lifts. */
    AnimationEvent& getRelease() noexcept { return release; }
    const AnimationEvent& getRelease() const noexcept { return release; }

private:
    AnimationEvent click;
    AnimationEvent slide;
    AnimationEvent release;

    static void checkLayout() noexcept;
};

inline void Animations::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Animations, 12>());
    static_assert (offsetof (Animations, click) == 0);
    static_assert (offsetof (Animations, slide) == 4);
    static_assert (offsetof (Animations, release) == 8);
}
