#pragma once

#include "model/Keyboard.h"
#include "model/Version.h"

/** One layout as the device stores it in a slot (12,320 bytes): id, data format version, element counts, flags,
    then the keyboards and grid elements of the main half and of the alt half. */
struct Layout
{
    enum class Half
    {
        Main,
        Alt
    };

    static constexpr int maxKeyboards = 4;
    static constexpr int maxGridElements = 48;

    /** Byte 24: the MIDI FX flags of both halves; bits 2-7 are reserved. */
    struct Attributes
    {
        bool isMainMidiFX() const noexcept { return packed::getBits (flags, 0, 1) != 0; }
        bool isAltMidiFX() const noexcept { return packed::getBits (flags, 1, 1) != 0; }
        void setMainMidiFX (bool shouldBeOn) noexcept { flags = packed::setBits (flags, 0, 1, shouldBeOn ? 1u : 0u); }
        void setAltMidiFX (bool shouldBeOn) noexcept { flags = packed::setBits (flags, 1, 1, shouldBeOn ? 1u : 0u); }
        std::uint8_t getByte() const noexcept { return flags; }
        void setByte (std::uint8_t newByte) noexcept { flags = newByte; }

    private:
        std::uint8_t flags;

        static void checkLayout() noexcept;
    };

    using KeyboardArray = Keyboard[maxKeyboards];
    using GridElementArray = GridElement[maxGridElements];

    /** Bytes 0-7, little-endian. */
    std::uint64_t getUniqueID() const noexcept { return packed::readLittleEndian (uniqueID, sizeof (uniqueID)); }
    void setUniqueID (std::uint64_t newID) noexcept { packed::writeLittleEndian (uniqueID, sizeof (uniqueID), newID); }

    Version& getVersion() noexcept { return version; }
    const Version& getVersion() const noexcept { return version; }

    /** The count bytes as stored (20-23). A record from outside may hold any value; see the clamped getters. */
    std::uint8_t getNumGridElements (Half half) const noexcept { return counts[countIndex (half, false)]; }
    std::uint8_t getNumKeyboards (Half half) const noexcept { return counts[countIndex (half, true)]; }
    void setNumGridElements (Half half, std::uint8_t count) noexcept { counts[countIndex (half, false)] = count; }
    void setNumKeyboards (Half half, std::uint8_t count) noexcept { counts[countIndex (half, true)] = count; }

    /** The counts limited to the arrays' capacity, so that no count leads a reader past the record. */
    int getNumGridElementsInRange (Half half) const noexcept
    {
        return std::min (static_cast<int> (getNumGridElements (half)), maxGridElements);
    }
    int getNumKeyboardsInRange (Half half) const noexcept
    {
        return std::min (static_cast<int> (getNumKeyboards (half)), maxKeyboards);
    }

    Attributes& getAttributes() noexcept { return attributes; }
    const Attributes& getAttributes() const noexcept { return attributes; }

    KeyboardArray& getKeyboards (Half half) noexcept { return half == Half::Main ? mainKeyboards : altKeyboards; }
    const KeyboardArray& getKeyboards (Half half) const noexcept
    {
        return half == Half::Main ? mainKeyboards : altKeyboards;
    }
    GridElementArray& getGridElements (Half half) noexcept
    {
        return half == Half::Main ? mainGridElements : altGridElements;
    }
    const GridElementArray& getGridElements (Half half) const noexcept
    {
        return half == Half::Main ? mainGridElements : altGridElements;
    }

private:
    std::uint8_t uniqueID[8];
    Version version;
    std::uint8_t counts[4]; // main grid elements, main keyboards, alt grid elements, alt keyboards
    Attributes attributes;
    [[maybe_unused]] std::uint8_t reserved[7];
    KeyboardArray mainKeyboards;
    GridElementArray mainGridElements;
    KeyboardArray altKeyboards;
    GridElementArray altGridElements;

    static std::size_t countIndex (Half half, bool keyboards) noexcept
    {
        return (half == Half::Main ? 0u : 2u) + (keyboards ? 1u : 0u);
    }

    static void checkLayout() noexcept;
};

inline void Layout::Attributes::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Attributes, 1>());
    static_assert (offsetof (Attributes, flags) == 0);
}

inline void Layout::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Layout, 12320>());
    static_assert (offsetof (Layout, uniqueID) == 0);
    static_assert (offsetof (Layout, version) == 8);
    static_assert (offsetof (Layout, counts) == 20);
    static_assert (offsetof (Layout, attributes) == 24);
    static_assert (offsetof (Layout, reserved) == 25);
    static_assert (offsetof (Layout, mainKeyboards) == 32);
    static_assert (offsetof (Layout, mainGridElements) == 1952);
    static_assert (offsetof (Layout, altKeyboards) == 6176);
    static_assert (offsetof (Layout, altGridElements) == 8096);
}
