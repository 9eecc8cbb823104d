#pragma once

#include <cstdint>

/** Rectangle of an element or key in pad units (x from the left, y from the bottom), as the device stores it. */
struct Geometry
{
    enum class Orientation : std::uint8_t
    {
    };
};
