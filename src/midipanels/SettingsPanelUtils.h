#pragma once

#include "model/Scale.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

/**
    The choices that several setting rows share, as (text, value) entries in display order. A row copies the entries
    it is given, so these lists are only read, never referred to by a row afterwards.
*/
struct SettingsPanelUtils
{
    using ListItems = std::vector<std::pair<std::string, int>>;

    /** "1" to "16"; the stored value is the channel number minus one. */
    static const ListItems midiChannelListItems;

    /** "C" to "B", sharps only; the value is the pitch class, 0 = C. */
    static const ListItems rootNotelListItems;

    /** "Channel 1" (0) and "Channel 16" (1). */
    static const ListItems mpeMasterChannelListItems;

    /** The name shown for each entry of Scale::kFactoryNames; entry 0 is what the piano's MIDI panel calls it. */
    static const std::array<const char*, Scale::kFactoryNames.size()> factoryScaleNames;

    /** Which factory scales a scale row offers. */
    enum class ScaleList
    {
        Isomorphic,     // every named scale but the chromatic one (also the drum pad)
        Sequencer,      // the seven-note scales only
        PianoMidi,      // all, the chromatic one named "CHROMATIC"
        PianoAppearance // all, the chromatic one named "CUSTOM"
    };

    /** The entries of a scale row, each valued by its mask, in the order of Scale::kFactoryNames. */
    static ListItems makeScaleListItems (ScaleList list);
};
