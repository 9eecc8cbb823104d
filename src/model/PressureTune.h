/*
 * Holds the five-byte pressure response record exactly as the device lays it out, so the packed
 * helpers can copy it to and from raw bytes. Byte 0 packs a disabled flag, a tracking mode and a
 * filter shape as bit fields; bytes 1-4 are plain bytes. Getters and setters go through
 * packed::getBits and packed::setBits, so each setter changes only its own bits of byte 0. The
 * members have no initialisers, so a default-constructed record holds indeterminate bytes until
 * something like packed::filled or packed::fromBytes fills it.
 */
#pragma once

#include "model/PackedRecord.h"

/** Response to finger pressure, as the device stores it (5 bytes). */
struct PressureTune
{
    /* Stored in 4 bits, so None = 15 is the field's largest value; other values in 3..14 read from
       device bytes come back as they are. */
    enum class Tracking : std::uint8_t
    {
        LastPlayed = 0,
        Highest = 1,
        Lowest = 2,
        None = 15
    };

    /* Stored in 3 bits; values 2..7 read from device bytes pass through getFilter unchanged. */
    enum class Filter : std::uint8_t
    {
        Exponential = 0,
        Linear = 1
    };

    /** Bit 0 of byte 0. */
    bool isDisabled() const noexcept { return packed::getBits (flags, 0, 1) != 0; }
    /** Bits 1-4 of byte 0. */
    Tracking getTracking() const noexcept { return static_cast<Tracking> (packed::getBits (flags, 1, 4)); }
    /** Bits 5-7 of byte 0 (the field can hold 0..7). */
    Filter getFilter() const noexcept { return static_cast<Filter> (packed::getBits (flags, 5, 3)); }
    std::uint8_t getMinValue() const noexcept { return minValue; }
    std::uint8_t getMaxValue() const noexcept { return maxValue; }
    std::uint8_t getIntensity() const noexcept { return intensity; }
    std::uint8_t getSmoothing() const noexcept { return smoothing; }

    /** The bit-field setters cut the value to the field's width and keep the other bits of byte 0. */
    void setDisabled (bool shouldBeDisabled) noexcept
    {
        flags = packed::setBits (flags, 0, 1, shouldBeDisabled ? 1u : 0u);
    }
    void setTracking (Tracking newTracking) noexcept
    {
        /* Example: flags 0x01 (disabled) with Lowest (2): mask 0x1E, 2 << 1 = 0x04, so flags
           become 0x05 and the disabled bit stays set. */
        flags = packed::setBits (flags, 1, 4, static_cast<unsigned> (newTracking));
    }
    void setFilter (Filter newFilter) noexcept
    {
        flags = packed::setBits (flags, 5, 3, static_cast<unsigned> (newFilter));
    }
    void setMinValue (std::uint8_t newValue) noexcept { minValue = newValue; }
    void setMaxValue (std::uint8_t newValue) noexcept { maxValue = newValue; }
    void setIntensity (std::uint8_t newIntensity) noexcept { intensity = newIntensity; }
    void setSmoothing (std::uint8_t newSmoothing) noexcept { smoothing = newSmoothing; }

private:
    std::uint8_t flags;
    std::uint8_t minValue;
    std::uint8_t maxValue;
    std::uint8_t intensity;
    std::uint8_t smoothing;

    static void checkLayout() noexcept;
};

/* These asserts are checked when the header compiles, so reordering a member or adding padding
   stops the build instead of silently changing the byte layout. */
inline void PressureTune::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<PressureTune, 5>());
    static_assert (offsetof (PressureTune, flags) == 0);
    static_assert (offsetof (PressureTune, minValue) == 1);
    static_assert (offsetof (PressureTune, maxValue) == 2);
    static_assert (offsetof (PressureTune, intensity) == 3);
    static_assert (offsetof (PressureTune, smoothing) == 4);
}
