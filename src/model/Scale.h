#pragma once

#include <cstdint>

/** Scale of a keyboard, as the device stores it. */
struct Scale
{
    /** A 12-bit mask of the intervals above the root (bit p: p semitones above the root); 4095 is chromatic. */
    enum class Name : std::uint16_t
    {
        Chromatic = 4095
    };
};
