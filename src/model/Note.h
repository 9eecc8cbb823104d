#pragma once

#include <cstdint>

/** Root of a key, a note button or a keyboard, as the device stores it. */
struct Note
{
    /** Pitch class: 0 for C to 11 for B. */
    enum class Root : std::uint8_t
    {
    };
};
