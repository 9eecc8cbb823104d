#pragma once

#include "model/PackedRecord.h"

/** Response to the speed of lifting a finger, as the device stores it (1 byte): a flag in bit 0, the intensity in bits
 * 1-7. */
struct LiftTune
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

inline void LiftTune::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<LiftTune, 1>());
    static_assert (offsetof (LiftTune, value) == 0);
}
