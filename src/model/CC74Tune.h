/*
 * Fixes the seven-byte device layout of the MPE timbre settings. It holds the five shared control
 * attribute bytes, an initial value byte, and a byte whose low three bits choose the gesture that
 * drives the value.
 */
#pragma once

#include "model/CCAttributesBase.h"

/** MPE timbre (CC 74) settings, as the device stores them (7 bytes). */
struct CC74Tune
{
    /* Values 5 and 6 have no name, and getGesture returns them unchanged if byte 6 holds them. */
    enum class Gesture : std::uint8_t
    {
        Pressure = 0,
        XAbsolute = 1,
        YAbsolute = 2,
        XRelative = 3,
        YRelative = 4,
        None = 7
    };

    CCAttributesBase& getAttributes() noexcept { return attributes; }
    const CCAttributesBase& getAttributes() const noexcept { return attributes; }
    std::uint8_t getInitialValue() const noexcept { return initialValue; }
    /** Bits 0-2 of byte 6. */
    Gesture getGesture() const noexcept { return static_cast<Gesture> (packed::getBits (gesture, 0, 3)); }

    /* Takes the whole byte, with no cut. */
    void setInitialValue (std::uint8_t newValue) noexcept { initialValue = newValue; }
    /** Cuts the value to 3 bits; bits 3-7 of byte 6 keep what they held. */
    void setGesture (Gesture newGesture) noexcept
    {
        gesture = packed::setBits (gesture, 0, 3, static_cast<unsigned> (newGesture));
    }

private:
    CCAttributesBase attributes;
    std::uint8_t initialValue;
    std::uint8_t gesture;

    /* Holds only static_asserts, which are checked at compile time, so any change to the layout
       breaks the build. */
    static void checkLayout() noexcept;
};

inline void CC74Tune::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<CC74Tune, 7>());
    static_assert (offsetof (CC74Tune, attributes) == 0);
    static_assert (offsetof (CC74Tune, initialValue) == 5);
    static_assert (offsetof (CC74Tune, gesture) == 6);
}
