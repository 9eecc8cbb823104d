#pragma once

#include <cstdint>

/** Pitch glide of a keyboard, as the device stores it. */
struct GlissandoTune
{
    enum class Filter : std::uint8_t
    {
        Exponential = 0,
        Linear = 1
    };

    enum class Style : std::uint8_t
    {
        Classic = 0,
        Auto = 1,
        NoteTrigger = 2
    };
};
