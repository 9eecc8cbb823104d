#pragma once

#include "model/Color.h"

/** One finger animation, as the device stores it (4 bytes): shape, colouring and speed packed into byte 0, then a
    colour. */
struct AnimationEvent
{
    enum class Shape : std::uint8_t
    {
        Glow = 0,
        Ripple = 1,
        Halo = 2,
        Disabled = 7
    };

    enum class Coloring : std::uint8_t
    {
        FromElement = 0,
        Set = 1
    };

    /** Bits 0-2 of byte 0. */
    Shape getShape() const noexcept { return static_cast<Shape> (packed::getBits (flags, 0, 3)); }
    /** Bits 3-4 of byte 0 (the field can hold 0..3). */
    Coloring getColoring() const noexcept { return static_cast<Coloring> (packed::getBits (flags, 3, 2)); }
    /** Bits 5-6 of byte 0. */
    std::uint8_t getSpeed() const noexcept { return packed::getBits (flags, 5, 2); }
    Color getColor() const noexcept { return color; }

    /** The setters cut the value to its field's width; the other bits of byte 0 (bit 7 too) are kept. */
    void setShape (Shape newShape) noexcept { flags = packed::setBits (flags, 0, 3, static_cast<unsigned> (newShape)); }
    void setColoring (Coloring newColoring) noexcept
    {
        flags = packed::setBits (flags, 3, 2, static_cast<unsigned> (newColoring));
    }
    void setSpeed (std::uint8_t newSpeed) noexcept { flags = packed::setBits (flags, 5, 2, newSpeed); }
    void setColor (Color newColor) noexcept { color = newColor; }

private:
    std::uint8_t flags;
    Color color;

    static void checkLayout() noexcept;
};

inline void AnimationEvent::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<AnimationEvent, 4>());
    static_assert (offsetof (AnimationEvent, flags) == 0);
    static_assert (offsetof (AnimationEvent, color) == 1);
}
