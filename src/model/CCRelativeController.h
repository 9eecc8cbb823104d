#pragma once

#include "model/CCAttributesBase.h"

/** The layout of the controller records CCXRelative and CCYRelative (7 bytes): the common settings of the stream,
    the disabled flag and the controller number, then the controller's initial value. */
struct CCRelativeController
{
    CCAttributesBase& getAttributes() noexcept { return attributes; }
    const CCAttributesBase& getAttributes() const noexcept { return attributes; }
    /** Bit 0 of byte 5: set while the stream is off. */
    bool isDisabled() const noexcept { return packed::getBits (flagAndController, 0, 1) != 0; }
    /** Bits 1-7 of byte 5. */
    std::uint8_t getController() const noexcept { return packed::getBits (flagAndController, 1, 7); }
    /** Byte 6: the controller's value before the finger moves. */
    std::uint8_t getInitialValue() const noexcept { return initialValue; }

    void setDisabled (bool shouldBeDisabled) noexcept
    {
        flagAndController = packed::setBits (flagAndController, 0, 1, shouldBeDisabled ? 1u : 0u);
    }
    /** Stores the low 7 bits of the number; the flag bit is kept. */
    void setController (std::uint8_t newController) noexcept
    {
        flagAndController = packed::setBits (flagAndController, 1, 7, newController);
    }
    void setInitialValue (std::uint8_t newValue) noexcept { initialValue = newValue; }

private:
    CCAttributesBase attributes;
    std::uint8_t flagAndController;
    std::uint8_t initialValue;

    static void checkLayout() noexcept;
};

inline void CCRelativeController::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<CCRelativeController, 7>());
    static_assert (offsetof (CCRelativeController, attributes) == 0);
    static_assert (offsetof (CCRelativeController, flagAndController) == 5);
    static_assert (offsetof (CCRelativeController, initialValue) == 6);
}
