#pragma once

#include "model/PackedRecord.h"

#include <array>

/** Scale of a keyboard, as the device stores it (4 bytes): the 16-bit mask low byte first, a spare byte, then the
    start note and the line offset packed into byte 3. */
struct Scale
{
    /** A 12-bit mask of the intervals above the root (bit p: p semitones above the root); 4095 is chromatic. */
    enum class Name : std::uint16_t
    {
        Chromatic = 4095
    };

    using PitchClassSet = std::array<std::uint8_t, 12>;

    /** The scales the editor offers by name, in the order its lists show them; entry 0 is the chromatic scale. */
    static constexpr std::array<Name, 15> kFactoryNames{
        Name{4095}, // chromatic
        Name{2741}, // major
        Name{2733}, // melodic minor
        Name{2477}, // harmonic minor
        Name{2483}, // arabic
        Name{1709}, // dorian
        Name{1453}, // aeolian
        Name{1451}, // phrygian
        Name{1485}, // gypsy
        Name{1717}, // mixolydian
        Name{1741}, // romanian
        Name{2509}, // gypsy minor
        Name{419},  // japanese
        Name{1467}, // spanish
        Name{1257}, // blues
    };

    /** The intervals of a scale in semitones above the root, in rising order: entry 0 is always 0 (the root
        belongs to every scale), then each p of 1..11 whose bit is set; the remaining entries are 0. Bits 12-15 are
        ignored. */
    static PitchClassSet NameToPitchClassSet (Name name) noexcept;

    /** The number of set bits among bits 0-11 of a mask (bit 0 counts like the others). */
    static int getNumNotes (Name name) noexcept;

    /** Bytes 0-1, low byte first. */
    Name getName() const noexcept
    {
        return static_cast<Name> (static_cast<std::uint16_t> (packed::readLittleEndian (name, 2)));
    }
    /** Bits 0-3 of byte 3. */
    std::uint8_t getStartNote() const noexcept { return packed::getBits (startNoteAndLineOffset, 0, 4); }
    /** Bits 4-7 of byte 3. */
    std::uint8_t getLineOffset() const noexcept { return packed::getBits (startNoteAndLineOffset, 4, 4); }

    void setName (Name newName) noexcept { packed::writeLittleEndian (name, 2, static_cast<std::uint16_t> (newName)); }
    /** Both setters store the low 4 bits and keep the other nibble. */
    void setStartNote (std::uint8_t newStartNote) noexcept
    {
        startNoteAndLineOffset = packed::setBits (startNoteAndLineOffset, 0, 4, newStartNote);
    }
    void setLineOffset (std::uint8_t newLineOffset) noexcept
    {
        startNoteAndLineOffset = packed::setBits (startNoteAndLineOffset, 4, 4, newLineOffset);
    }

private:
    std::uint8_t name[2];
    [[maybe_unused]] std::uint8_t spare; // no field: never written
    std::uint8_t startNoteAndLineOffset;

    static void checkLayout() noexcept;
};

inline void Scale::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Scale, 4>());
    static_assert (offsetof (Scale, name) == 0);
    static_assert (offsetof (Scale, spare) == 2);
    static_assert (offsetof (Scale, startNoteAndLineOffset) == 3);
}
