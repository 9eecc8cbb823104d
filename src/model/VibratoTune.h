/*
 * Packs vibrato settings into three bytes in the device's layout. A disabled flag in bit 0 and a
 * 7-bit style share byte 0, while intensity and smoothing take one byte each. Setters change only
 * their own bits or byte. checkLayout's static assertions stop the build if the size or any offset
 * differs.
 */
#pragma once

#include "model/PackedRecord.h"

/** Vibrato response, as the device stores it (3 bytes). */
struct VibratoTune
{
    /* Stored in bits 1-7 of byte 0, so a byte taken from the device may hold up to 127, beyond
       these three values. */
    enum class Style : std::uint8_t
    {
        Linear = 0,
        Quadratic = 1,
        FarQuadratic = 2
    };

    /** Bit 0 of byte 0. */
    bool isDisabled() const noexcept { return packed::getBits (flags, 0, 1) != 0; }
    /** Bits 1-7 of byte 0. */
    Style getStyle() const noexcept { return static_cast<Style> (packed::getBits (flags, 1, 7)); }
    std::uint8_t getIntensity() const noexcept { return intensity; }
    std::uint8_t getSmoothing() const noexcept { return smoothing; }

    void setDisabled (bool shouldBeDisabled) noexcept
    {
        /* Only bit 0 is rewritten; the style bits keep their value. */
        flags = packed::setBits (flags, 0, 1, shouldBeDisabled ? 1u : 0u);
    }
    /** Stores the low 7 bits of the value; the flag bit is kept. */
    void setStyle (Style newStyle) noexcept { flags = packed::setBits (flags, 1, 7, static_cast<unsigned> (newStyle)); }
    void setIntensity (std::uint8_t newIntensity) noexcept { intensity = newIntensity; }
    void setSmoothing (std::uint8_t newSmoothing) noexcept { smoothing = newSmoothing; }

private:
    std::uint8_t flags;
    std::uint8_t intensity;
    std::uint8_t smoothing;

    static void checkLayout() noexcept;
};

/* A member so the offsetof assertions can name the private fields; it is checked at compile time. */
inline void VibratoTune::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<VibratoTune, 3>());
    static_assert (offsetof (VibratoTune, flags) == 0);
    static_assert (offsetof (VibratoTune, intensity) == 1);
    static_assert (offsetof (VibratoTune, smoothing) == 2);
}
