#pragma once

#include <cstdint>

/** MPE timbre (CC 74) settings, as the device stores them. */
struct CC74Tune
{
    enum class Gesture : std::uint8_t
    {
        Pressure = 0,
        XAbsolute = 1,
        YAbsolute = 2,
        XRelative = 3,
        YRelative = 4,
        None = 7
    };
};
