#pragma once

#include "model/CCAttributesBase.h"

/** Control changes driven by the finger's movement along X from where it landed, as the device stores them
    (7 bytes). */
struct CCXRelative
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

inline void CCXRelative::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<CCXRelative, 7>());
    static_assert (offsetof (CCXRelative, attributes) == 0);
    static_assert (offsetof (CCXRelative, flagAndController) == 5);
    static_assert (offsetof (CCXRelative, initialValue) == 6);
}
