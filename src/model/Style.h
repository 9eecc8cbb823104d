#pragma once

#include <cstdint>

/** The look of an element or of a group of keys, as the device stores it. */
struct Style
{
    enum class Type : std::uint8_t
    {
        SolidColor = 0,
        LinearGradient = 1,
        RectangularGradient = 2,
        CircularGradient = 3,
        EdgeColor = 4,
        SequencerGradient = 5,
        Fader1D = 10,
        Fader2D = 20,
        ButtonDualIntensity = 30,
        ButtonDualColor = 31,
        ButtonCenterFill = 32,
        Disabled = 255
    };
};
