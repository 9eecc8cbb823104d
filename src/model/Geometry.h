#pragma once

#include "model/PackedRecord.h"

/** Rectangle of an element or key in pad units (x from the left, y from the bottom), as the device stores it. */
struct Geometry
{
    enum class Orientation : std::uint8_t
    {
    };

    Geometry() = default;

    /** A rectangle with its priority and the whole of byte 5 (orientation in bits 0-1, the rest kept as given). */
    constexpr Geometry (std::uint8_t newXPos,
                        std::uint8_t newYPos,
                        std::uint8_t newWidth,
                        std::uint8_t newHeight,
                        std::uint8_t newPriority,
                        std::uint8_t newOrientationByte) noexcept
        : xPos (newXPos)
        , yPos (newYPos)
        , width (newWidth)
        , height (newHeight)
        , priority (newPriority)
        , orientation (newOrientationByte)
    {
    }

    std::uint8_t getXPos() const noexcept { return xPos; }
    std::uint8_t getYPos() const noexcept { return yPos; }
    std::uint8_t getWidth() const noexcept { return width; }
    std::uint8_t getHeight() const noexcept { return height; }
    /** Among the keys of a keyboard, keys of higher priority are brought to the front later. */
    std::uint8_t getPriority() const noexcept { return priority; }
    /** Bits 0-1 of byte 5. */
    Orientation getOrientation() const noexcept
    {
        return static_cast<Orientation> (packed::getBits (orientation, 0, 2));
    }
    /** The whole of byte 5; keys take over their keyboard's byte, bits 2-7 included. */
    std::uint8_t getOrientationByte() const noexcept { return orientation; }

    void setXPos (std::uint8_t newXPos) noexcept { xPos = newXPos; }
    void setYPos (std::uint8_t newYPos) noexcept { yPos = newYPos; }
    void setWidth (std::uint8_t newWidth) noexcept { width = newWidth; }
    void setHeight (std::uint8_t newHeight) noexcept { height = newHeight; }
    void setPriority (std::uint8_t newPriority) noexcept { priority = newPriority; }
    /** Writes bits 0-1 (the value cut to 2 bits); bits 2-7 keep what they held. */
    void setOrientation (Orientation newOrientation) noexcept
    {
        orientation = packed::setBits (orientation, 0, 2, static_cast<unsigned> (newOrientation));
    }
    void setOrientationByte (std::uint8_t newByte) noexcept { orientation = newByte; }

private:
    std::uint8_t xPos;
    std::uint8_t yPos;
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t priority;
    std::uint8_t orientation;

    static void checkLayout() noexcept;
};

inline void Geometry::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Geometry, 6>());
    static_assert (offsetof (Geometry, xPos) == 0);
    static_assert (offsetof (Geometry, yPos) == 1);
    static_assert (offsetof (Geometry, width) == 2);
    static_assert (offsetof (Geometry, height) == 3);
    static_assert (offsetof (Geometry, priority) == 4);
    static_assert (offsetof (Geometry, orientation) == 5);
}
