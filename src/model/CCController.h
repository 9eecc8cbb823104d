#pragma once

#include "model/CCAttributesBase.h"

/** The layout of the controller records CCPressure, CCXAbsolute and CCYAbsolute (6 bytes): the common settings of
    the stream, then the disabled flag and the controller number. */
struct CCController
{
    CCAttributesBase& getAttributes() noexcept { return attributes; }
    const CCAttributesBase& getAttributes() const noexcept { return attributes; }
    /** Bit 0 of byte 5: set while the stream is off. */
    bool isDisabled() const noexcept { return packed::getBits (flagAndController, 0, 1) != 0; }
    /** Bits 1-7 of byte 5. */
    std::uint8_t getController() const noexcept { return packed::getBits (flagAndController, 1, 7); }

    void setDisabled (bool shouldBeDisabled) noexcept
    {
        flagAndController = packed::setBits (flagAndController, 0, 1, shouldBeDisabled ? 1u : 0u);
    }
    /** Stores the low 7 bits of the number; the flag bit is kept. */
    void setController (std::uint8_t newController) noexcept
    {
        flagAndController = packed::setBits (flagAndController, 1, 7, newController);
    }

private:
    CCAttributesBase attributes;
    std::uint8_t flagAndController;

    static void checkLayout() noexcept;
};

inline void CCController::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<CCController, 6>());
    static_assert (offsetof (CCController, attributes) == 0);
    static_assert (offsetof (CCController, flagAndController) == 5);
}
