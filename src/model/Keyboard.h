#pragma once

#include <cstdint>

/** One keyboard (piano, isomorphic, sequencer or drum pad), as the device stores it. */
struct Keyboard
{
    enum class Type : std::uint8_t
    {
        Chroma = 0,
        Iso = 1,
        Sequencer = 2,
        Drumpad = 3
    };

    enum class MPEMasterChannel : bool
    {
        Channel1 = false,
        Channel16 = true
    };
};
