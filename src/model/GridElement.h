#pragma once

#include <cstdint>

/** One element of the grid (key, button, fader, session-controller grid or API zone), as the device stores it. */
struct GridElement
{
    enum class Type : std::uint8_t
    {
        Key = 0,
        ButtonNote = 10,
        ButtonControlChange = 11,
        ButtonProgramChange = 12,
        Fader1D = 20,
        Fader2D = 21,
        AbletonLaunchPad = 100,
        APIZone = 200
    };

    struct AbletonLaunchPadAttributes
    {
        enum class Position : std::uint8_t
        {
        };

        enum class ZoomLevel : std::uint8_t
        {
            Small = 0,
            Large = 1
        };
    };
};
