#pragma once

#include <cstdint>

/** One finger animation, as the device stores it. */
struct AnimationEvent
{
    enum class Shape : std::uint8_t
    {
        Glow = 0,
        Ripple = 1,
        Halo = 2,
        Disabled = 7
    };

    enum class Coloring : std::uint8_t
    {
        FromElement = 0,
        Set = 1
    };
};
