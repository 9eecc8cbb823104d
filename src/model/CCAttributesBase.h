#pragma once

#include <cstdint>

/** Common settings of a stream of control values driven by a finger, as the device stores them. */
struct CCAttributesBase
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
