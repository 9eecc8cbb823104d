#pragma once

#include "model/PackedRecord.h"

/** The layout of VelocityTune and LiftTune, the response to the speed of pressing or of lifting a finger (1 byte): a
    flag in bit 0, the intensity in bits 1-7. */
struct FingerSpeedTune
{
    bool isDisabled() const noexcept { return packed::getBits (value, 0, 1) != 0; }
    std::uint8_t getIntensity() const noexcept { return packed::getBits (value, 1, 7); }

    void setDisabled (bool shouldBeDisabled) noexcept
    {
        value = packed::setBits (value, 0, 1, shouldBeDisabled ? 1u : 0u);
    }
    /** Stores the low 7 bits of the number; the flag bit is kept. */
    void setIntensity (std::uint8_t newIntensity) noexcept { value = packed::setBits (value, 1, 7, newIntensity); }

private:
    std::uint8_t value;

    static void checkLayout() noexcept;
};

inline void FingerSpeedTune::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<FingerSpeedTune, 1>());
    static_assert (offsetof (FingerSpeedTune, value) == 0);
}
