#pragma once

#include <cstdint>

/** Response to finger pressure, as the device stores it. */
struct PressureTune
{
    enum class Tracking : std::uint8_t
    {
        LastPlayed = 0,
        Highest = 1,
        Lowest = 2,
        None = 15
    };

    enum class Filter : std::uint8_t
    {
        Exponential = 0,
        Linear = 1
    };
};
