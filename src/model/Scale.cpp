/*
 * Expands and counts the 12-bit interval masks of scale names, reading only bits 0-11 of the mask.
 */
#include "model/Scale.h"

Scale::PitchClassSet Scale::NameToPitchClassSet (Name name) noexcept
{
    PitchClassSet set{};
    const auto mask = static_cast<unsigned> (name);
    // Slot 0 stays 0 for the root, so bit 0 is skipped here; slots after the last set bit stay 0.
    std::size_t next = 1;

    for (unsigned p = 1; p < 12; ++p)
        if ((mask >> p) & 1u)
            set[next++] = static_cast<std::uint8_t> (p);

    return set;
}

int Scale::getNumNotes (Name name) noexcept
{
    const auto mask = static_cast<unsigned> (name);
    int count = 0;
    for (unsigned p = 0; p < 12; ++p)
        count += static_cast<int> ((mask >> p) & 1u);
    return count;
}
