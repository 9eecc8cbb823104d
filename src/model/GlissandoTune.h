#pragma once

#include "model/PackedRecord.h"

/** Pitch glide of a keyboard, as the device stores it (3 bytes). */
struct GlissandoTune
{
    enum class Filter : std::uint8_t
    {
        Exponential = 0,
        Linear = 1
    };

    enum class Style : std::uint8_t
    {
        Classic = 0,
        Auto = 1,
        NoteTrigger = 2
    };

    /** Bit 0 of byte 0. */
    bool isDisabled() const noexcept { return packed::getBits (flags, 0, 1) != 0; }
    /** Bit 1 of byte 0: no glide along the Y axis. */
    bool isYDisabled() const noexcept { return packed::getBits (flags, 1, 1) != 0; }
    /** Bits 2-4 of byte 0. */
    Filter getFilter() const noexcept { return static_cast<Filter> (packed::getBits (flags, 2, 3)); }
    /** Bits 5-7 of byte 0. */
    Style getStyle() const noexcept { return static_cast<Style> (packed::getBits (flags, 5, 3)); }
    std::uint8_t getPitchBendRange() const noexcept { return pitchBendRange; }
    std::uint8_t getSmoothing() const noexcept { return smoothing; }

    /** The bit-field setters cut the value to the field's width and keep the other bits of byte 0. */
    void setDisabled (bool shouldBeDisabled) noexcept
    {
        flags = packed::setBits (flags, 0, 1, shouldBeDisabled ? 1u : 0u);
    }
    void setYDisabled (bool shouldBeDisabled) noexcept
    {
        flags = packed::setBits (flags, 1, 1, shouldBeDisabled ? 1u : 0u);
    }
    void setFilter (Filter newFilter) noexcept
    {
        flags = packed::setBits (flags, 2, 3, static_cast<unsigned> (newFilter));
    }
    void setStyle (Style newStyle) noexcept { flags = packed::setBits (flags, 5, 3, static_cast<unsigned> (newStyle)); }
    void setPitchBendRange (std::uint8_t newRange) noexcept { pitchBendRange = newRange; }
    void setSmoothing (std::uint8_t newSmoothing) noexcept { smoothing = newSmoothing; }

private:
    std::uint8_t flags;
    std::uint8_t pitchBendRange;
    std::uint8_t smoothing;

    static void checkLayout() noexcept;
};

inline void GlissandoTune::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<GlissandoTune, 3>());
    static_assert (offsetof (GlissandoTune, flags) == 0);
    static_assert (offsetof (GlissandoTune, pitchBendRange) == 1);
    static_assert (offsetof (GlissandoTune, smoothing) == 2);
}
