/*
 * Builds the shared choice lists once, at static initialisation: channels from a loop, root notes,
 * MPE master channels and scale names as literal tables. makeScaleListItems walks the factory
 * scale masks in order, drops those a given ScaleList does not offer and pairs each kept mask with
 * its display name.
 */
#include "SettingsPanelUtils.h"

namespace
{
// Entry n shows n + 1, so "1" stores 0 and "16" stores 15.
SettingsPanelUtils::ListItems makeChannels()
{
    SettingsPanelUtils::ListItems items;
    for (int channel = 0; channel < 16; ++channel)
        items.emplace_back (std::to_string (channel + 1), channel);
    return items;
}

// Only Isomorphic and Sequencer filter anything, and both drop the chromatic scale before any
// other test.
bool isOffered (SettingsPanelUtils::ScaleList list, Scale::Name mask)
{
    using List = SettingsPanelUtils::ScaleList;
    const auto chromatic = mask == Scale::Name::Chromatic;

    switch (list)
    {
        case List::Isomorphic:
            return !chromatic;
        case List::Sequencer:
            // The sequencer steps through seven degrees per octave.
            return !chromatic && Scale::getNumNotes (mask) == 7;
        case List::PianoMidi:
        case List::PianoAppearance:
            return true;
    }
    // Reached only for a value outside the four named lists, which then offers no scale.
    return false;
}
} // namespace

const SettingsPanelUtils::ListItems SettingsPanelUtils::midiChannelListItems = makeChannels();

const SettingsPanelUtils::ListItems SettingsPanelUtils::rootNotelListItems = {{"C", 0},
                                                                              {"C#", 1},
                                                                              {"D", 2},
                                                                              {"D#", 3},
                                                                              {"E", 4},
                                                                              {"F", 5},
                                                                              {"F#", 6},
                                                                              {"G", 7},
                                                                              {"G#", 8},
                                                                              {"A", 9},
                                                                              {"A#", 10},
                                                                              {"B", 11}};

const SettingsPanelUtils::ListItems SettingsPanelUtils::mpeMasterChannelListItems = {{"Channel 1", 0},
                                                                                     {"Channel 16", 1}};

// The array's length is tied to Scale::kFactoryNames, and the names must stay in its order because
// makeScaleListItems looks them up by position.
const std::array<const char*, Scale::kFactoryNames.size()> SettingsPanelUtils::factoryScaleNames = {"CHROMATIC",
                                                                                                    "MAJOR",
                                                                                                    "MELMINOR",
                                                                                                    "HARMINOR",
                                                                                                    "ARABIC",
                                                                                                    "DORIAN",
                                                                                                    "AEOLIAN",
                                                                                                    "PHRYGIAN",
                                                                                                    "GYPSY",
                                                                                                    "MIXOLIDIA",
                                                                                                    "ROMANIAN",
                                                                                                    "GYPSMINOR",
                                                                                                    "JAPANESE",
                                                                                                    "SPANISH",
                                                                                                    "BLUES"};

SettingsPanelUtils::ListItems SettingsPanelUtils::makeScaleListItems (ScaleList list)
{
    ListItems items;
    // Positions, not masks, index factoryScaleNames, so the loop counts positions instead of
    // ranging over the masks.
    for (std::size_t position = 0; position < Scale::kFactoryNames.size(); ++position)
    {
        const auto mask = Scale::kFactoryNames[position];
        if (!isOffered (list, mask))
            continue;

        // Only position 0 is renamed, and only for PianoAppearance: there it shows "CUSTOM", while
        // PianoMidi shows "CHROMATIC" in the same place.
        const auto* name = position == 0 && list == ScaleList::PianoAppearance ? "CUSTOM" : factoryScaleNames[position];
        // The value is the mask itself, so a stored setting keeps its meaning even though each
        // list skips different entries.
        items.emplace_back (name, static_cast<int> (mask));
    }
    return items;
}
