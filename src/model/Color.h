#pragma once

#include "model/PackedRecord.h"

/** A colour as the device stores it: red, green, blue, one byte each. In the layout tree the same colour is one
    integer 0x00RRGGBB. */
struct Color
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    static constexpr Color fromRGB (std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept { return {r, g, b}; }

    /** The colour of a tree value 0x00RRGGBB; bits 24 and up are dropped. */
    static constexpr Color fromInt (std::uint64_t rgb) noexcept
    {
        return {static_cast<std::uint8_t> ((rgb >> 16) & 0xFFu),
                static_cast<std::uint8_t> ((rgb >> 8) & 0xFFu),
                static_cast<std::uint8_t> (rgb & 0xFFu)};
    }

    /** The tree value 0x00RRGGBB of the colour. */
    constexpr std::uint32_t toInt() const noexcept
    {
        return (static_cast<std::uint32_t> (red) << 16) | (static_cast<std::uint32_t> (green) << 8) | blue;
    }

    constexpr bool operator== (const Color& other) const noexcept
    {
        return red == other.red && green == other.green && blue == other.blue;
    }

    constexpr bool operator!= (const Color& other) const noexcept { return !(*this == other); }
};

static_assert (packed::isPackedRecord<Color, 3>());
static_assert (offsetof (Color, red) == 0 && offsetof (Color, green) == 1 && offsetof (Color, blue) == 2);
