#pragma once

#include "model/PackedRecord.h"

#include <juce_core/juce_core.h>

/** A version as the device stores it (12 bytes): prefix character, major, minor and patch numbers, and an 8-byte
    commit text without a terminating zero. */
struct Version
{
    static constexpr std::size_t commitSize = 8;

    std::uint8_t getPrefix() const noexcept { return prefix; }
    std::uint8_t getMajor() const noexcept { return majorNumber; }
    std::uint8_t getMinor() const noexcept { return minorNumber; }
    std::uint8_t getPatch() const noexcept { return patchNumber; }

    void setPrefix (std::uint8_t newPrefix) noexcept { prefix = newPrefix; }
    void setMajor (std::uint8_t newMajor) noexcept { majorNumber = newMajor; }
    void setMinor (std::uint8_t newMinor) noexcept { minorNumber = newMinor; }
    void setPatch (std::uint8_t newPatch) noexcept { patchNumber = newPatch; }

    /** The commit text: the UTF-8 characters of bytes 4-11 up to the first 00 or FF byte, or up to the first
        sequence that is incomplete or not valid UTF-8. Never reads past byte 11. */
    juce::String getCommit() const;

    /** Writes the commit text from byte 4 on: as many whole UTF-8 characters as fit in 8 bytes. The bytes after
        a shorter text keep what they held; an empty text writes nothing. */
    void setCommit (const juce::String& text);

private:
    std::uint8_t prefix;
    std::uint8_t majorNumber;
    std::uint8_t minorNumber;
    std::uint8_t patchNumber;
    std::uint8_t commit[commitSize];

    static void checkLayout() noexcept;
};

inline void Version::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Version, 12>());
    static_assert (offsetof (Version, prefix) == 0);
    static_assert (offsetof (Version, majorNumber) == 1);
    static_assert (offsetof (Version, minorNumber) == 2);
    static_assert (offsetof (Version, patchNumber) == 3);
    static_assert (offsetof (Version, commit) == 4);
}
