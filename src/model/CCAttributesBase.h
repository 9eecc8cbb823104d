#pragma once

#include "model/PackedRecord.h"

/** Common settings of a stream of control values driven by a finger, as the device stores them (5 bytes). */
struct CCAttributesBase
{
    enum class Tracking : std::uint8_t
    {
        LastPlayed = 0,
        Highest = 1,
        Lowest = 2,
        None = 15
    };

    enum class Filter : std::uint8_t
    {
        Exponential = 0,
        Linear = 1
    };

    /** Bits 0-3 of byte 0: which of several fingers drives the value. */
    Tracking getTracking() const noexcept { return static_cast<Tracking> (packed::getBits (trackingAndFilter, 0, 4)); }
    /** Bits 4-7 of byte 0 (the field can hold 0..15). */
    Filter getFilter() const noexcept { return static_cast<Filter> (packed::getBits (trackingAndFilter, 4, 4)); }
    std::uint8_t getMinValue() const noexcept { return minValue; }
    std::uint8_t getMaxValue() const noexcept { return maxValue; }
    std::uint8_t getIntensity() const noexcept { return intensity; }
    std::uint8_t getSmoothing() const noexcept { return smoothing; }

    /** Both nibble setters cut the value to 4 bits and keep the other nibble. */
    void setTracking (Tracking newTracking) noexcept
    {
        trackingAndFilter = packed::setBits (trackingAndFilter, 0, 4, static_cast<unsigned> (newTracking));
    }
    void setFilter (Filter newFilter) noexcept
    {
        trackingAndFilter = packed::setBits (trackingAndFilter, 4, 4, static_cast<unsigned> (newFilter));
    }
    void setMinValue (std::uint8_t newValue) noexcept { minValue = newValue; }
    void setMaxValue (std::uint8_t newValue) noexcept { maxValue = newValue; }
    void setIntensity (std::uint8_t newIntensity) noexcept { intensity = newIntensity; }
    void setSmoothing (std::uint8_t newSmoothing) noexcept { smoothing = newSmoothing; }

private:
    std::uint8_t trackingAndFilter;
    std::uint8_t minValue;
    std::uint8_t maxValue;
    std::uint8_t intensity;
    std::uint8_t smoothing;

    static void checkLayout() noexcept;
};

inline void CCAttributesBase::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<CCAttributesBase, 5>());
    static_assert (offsetof (CCAttributesBase, trackingAndFilter) == 0);
    static_assert (offsetof (CCAttributesBase, minValue) == 1);
    static_assert (offsetof (CCAttributesBase, maxValue) == 2);
    static_assert (offsetof (CCAttributesBase, intensity) == 3);
    static_assert (offsetof (CCAttributesBase, smoothing) == 4);
}
