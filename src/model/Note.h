#pragma once

#include "model/PackedRecord.h"

/** Root of a key, a note button or a keyboard, as the device stores it (1 byte): pitch class in bits 0-3, octave
    in bits 4-7. */
struct Note
{
    /** Pitch class: 0 for C to 11 for B. */
    enum class Root : std::uint8_t
    {
    };

    Root getRoot() const noexcept { return static_cast<Root> (packed::getBits (value, 0, 4)); }
    std::uint8_t getBaseOctave() const noexcept { return packed::getBits (value, 4, 4); }
    /** The whole byte, as the key model returns a key's note. */
    std::uint8_t getByte() const noexcept { return value; }

    /** Both setters cut the value to 4 bits and keep the other nibble. */
    void setRoot (Root newRoot) noexcept { value = packed::setBits (value, 0, 4, static_cast<unsigned> (newRoot)); }
    void setBaseOctave (std::uint8_t newOctave) noexcept { value = packed::setBits (value, 4, 4, newOctave); }
    void setByte (std::uint8_t newByte) noexcept { value = newByte; }

    static Note fromByte (std::uint8_t byte) noexcept
    {
        Note note;
        note.value = byte;
        return note;
    }

private:
    std::uint8_t value;

    static void checkLayout() noexcept;
};

inline void Note::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Note, 1>());
    static_assert (offsetof (Note, value) == 0);
}
