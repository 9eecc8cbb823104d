/*
 * Checks the fixed option lists that settings panels offer: MIDI channels, root notes, MPE master
 * channels and the factory scales, each against values written out here. The factory table pairs
 * each scale name with its mask and its pitch classes. One test proves that every mask equals the
 * bits of its pitch classes and matches the scale enumeration in order. The others check which
 * scales each list offers, and which are left out.
 */
#include "midipanels/SettingsPanelUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{
using Items = SettingsPanelUtils::ListItems;
using List = SettingsPanelUtils::ScaleList;

// Sets bit p for each pitch class p. For example, {0, 3, 5, 6, 7, 10} gives 1+8+32+64+128+1024 =
// 1257, the BLUES mask.
int bitsOf (std::initializer_list<int> pitchClasses)
{
    int mask = 0;
    for (auto p : pitchClasses)
        mask |= 1 << p;
    return mask;
}

struct FactoryScale
{
    const char* name;
    int mask;
    std::initializer_list<int> pitchClasses;
};

// Written out by hand: the masks as the device reads them, with the pitch classes they must hold.
const FactoryScale factoryScales[] = {
    {"CHROMATIC", 4095, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"MAJOR", 2741, {0, 2, 4, 5, 7, 9, 11}},
    {"MELMINOR", 2733, {0, 2, 3, 5, 7, 9, 11}},
    {"HARMINOR", 2477, {0, 2, 3, 5, 7, 8, 11}},
    {"ARABIC", 2483, {0, 1, 4, 5, 7, 8, 11}},
    {"DORIAN", 1709, {0, 2, 3, 5, 7, 9, 10}},
    {"AEOLIAN", 1453, {0, 2, 3, 5, 7, 8, 10}},
    {"PHRYGIAN", 1451, {0, 1, 3, 5, 7, 8, 10}},
    {"GYPSY", 1485, {0, 2, 3, 6, 7, 8, 10}},
    {"MIXOLIDIA", 1717, {0, 2, 4, 5, 7, 9, 10}},
    {"ROMANIAN", 1741, {0, 2, 3, 6, 7, 9, 10}},
    {"GYPSMINOR", 2509, {0, 2, 3, 6, 7, 8, 11}},
    {"JAPANESE", 419, {0, 1, 5, 7, 8}},
    {"SPANISH", 1467, {0, 1, 3, 4, 5, 7, 8, 10}},
    {"BLUES", 1257, {0, 3, 5, 6, 7, 10}},
};

// Builds an expected list from table positions. Position 0 can take another name (CUSTOM for the
// piano appearance list) and still keep mask 4095.
Items scaleItems (std::initializer_list<int> positions, const char* chromaticName = "CHROMATIC")
{
    Items items;
    for (auto p : positions)
        items.emplace_back (p == 0 ? chromaticName : factoryScales[p].name, factoryScales[p].mask);
    return items;
}
} // namespace

TEST (SettingsPanelUtils, ChannelsShowOneToSixteenAndStoreTheNumberMinusOne)
{
    const auto& items = SettingsPanelUtils::midiChannelListItems;
    ASSERT_EQ (items.size(), 16u);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (items[(size_t) i].first, std::to_string (i + 1));
        EXPECT_EQ (items[(size_t) i].second, i);
    }
    // A spot check: the entry shown as "10" stores 9.
    EXPECT_EQ (items[9], (std::pair<std::string, int>{"10", 9}));
}

TEST (SettingsPanelUtils, RootNotesAndMasterChannels)
{
    const Items roots{{"C", 0},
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
    EXPECT_EQ (SettingsPanelUtils::rootNotelListItems, roots);

    // The two MPE master entries store 0 and 1, not the channel numbers they show.
    const Items masters{{"Channel 1", 0}, {"Channel 16", 1}};
    EXPECT_EQ (SettingsPanelUtils::mpeMasterChannelListItems, masters);
}

TEST (SettingsPanelUtils, FactoryScalesInOrderWithTheirPitchClassesAndNames)
{
    // The table must have exactly as many entries as the enumeration, so the loop below covers
    // every factory scale.
    ASSERT_EQ (Scale::kFactoryNames.size(), std::size (factoryScales));
    for (size_t i = 0; i < Scale::kFactoryNames.size(); ++i)
    {
        const auto& expected = factoryScales[i];
        EXPECT_EQ (static_cast<int> (Scale::kFactoryNames[i]), expected.mask) << expected.name;
        EXPECT_EQ (expected.mask, bitsOf (expected.pitchClasses)) << expected.name;
        EXPECT_STREQ (SettingsPanelUtils::factoryScaleNames[i], expected.name);
        // Scale names are at most nine characters long.
        EXPECT_LE (std::strlen (expected.name), 9u);
        // Every factory mask can be stored by the scale descriptor (419 to 4095).
        EXPECT_GE (expected.mask, 419);
        EXPECT_LE (expected.mask, 4095);
    }
}

TEST (SettingsPanelUtils, EachScaleListOffersItsFactoryScales)
{
    struct Case
    {
        List list;
        Items expected;
    };
    // The isomorphic list leaves out only the chromatic scale. The sequencer list stops at
    // position 11. Both piano lists offer all fifteen scales.
    const Case cases[] = {
        {List::Isomorphic, scaleItems ({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        {List::Sequencer, scaleItems ({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {List::PianoMidi, scaleItems ({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        {List::PianoAppearance, scaleItems ({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "CUSTOM")},
    };
    for (const auto& c : cases)
        EXPECT_EQ (SettingsPanelUtils::makeScaleListItems (c.list), c.expected) << static_cast<int> (c.list);
}

TEST (SettingsPanelUtils, TheSequencerOffersExactlyTheSevenNoteScales)
{
    const auto items = SettingsPanelUtils::makeScaleListItems (List::Sequencer);
    EXPECT_EQ (items.size(), 11u);
    // Each scale the sequencer offers has seven notes.
    for (const auto& [name, mask] : items)
        EXPECT_EQ (Scale::getNumNotes (Scale::Name (mask)), 7) << name;

    std::set<int> offered;
    for (const auto& item : items)
        offered.insert (item.second);
    // The four masks left out are CHROMATIC, JAPANESE, SPANISH and BLUES, which have 12, 5, 8 and
    // 6 notes.
    for (const auto leftOut : {4095, 419, 1467, 1257})
        EXPECT_EQ (offered.count (leftOut), 0u) << leftOut;
}
