#pragma once

#include <cstdint>

/** Vibrato response, as the device stores it. */
struct VibratoTune
{
    enum class Style : std::uint8_t
    {
        Linear = 0,
        Quadratic = 1,
        FarQuadratic = 2
    };
};
