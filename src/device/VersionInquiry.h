#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** The device's identity: prefix character, major, minor and patch, shown as "V.1.2.3". */
struct VersionInquiry
{
    std::uint8_t prefix = 0;
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;

    /** "%c.%d.%d.%d": the prefix as a character, the three numbers in decimal. */
    juce::String toString() const;

    bool operator== (const VersionInquiry& other) const noexcept
    {
        return prefix == other.prefix && major == other.major && minor == other.minor && patch == other.patch;
    }
    bool operator!= (const VersionInquiry& other) const noexcept { return !(*this == other); }
};
