#pragma once

#include <cstdint>

namespace halvane
{
/** What a received file is: its kind and, for layouts, the device slot it belongs to. */
struct TransferInfo
{
    enum Kind : std::uint8_t
    {
        LayoutRaw = 0,        // "LYT_": one packed layout record
        LayoutCompressed = 1, // "LYTC": one compressed layout record
        ProjectRaw = 2,       // "PRO_"
        ProjectCompressed = 3 // "PROC"
    };

    std::uint8_t kind = LayoutRaw;
    std::uint8_t slot = 0; // 0 to 15; 0 for the project kinds

    bool operator== (const TransferInfo& other) const noexcept { return kind == other.kind && slot == other.slot; }
    bool operator!= (const TransferInfo& other) const noexcept { return !(*this == other); }
};
} // namespace halvane
