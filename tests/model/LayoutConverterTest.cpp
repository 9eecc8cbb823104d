// The whole packed layout and the layout root: the empty layout, halves and their counts, versions, revisions,
// and records from outside (any count, any byte) converting without reading past the 12,320 bytes.
#include "model/Layout.h"
#include "model/LayoutSchema.h"
#include "model/LayoutUtils.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Copies the packed bytes into a vector so gtest can compare them and print differences.
template<typename Record>
Bytes bytesOf (const Record& record)
{
    const auto bytes = packed::toBytes (record);
    return {bytes.begin(), bytes.end()};
}

// Returns the half-open byte range [from, to) of the record; bounds are not checked, so callers
// stay within the record's size.
template<typename Record>
Bytes slice (const Record& record, std::size_t from, std::size_t to)
{
    const auto bytes = bytesOf (record);
    return {bytes.begin() + static_cast<std::ptrdiff_t> (from), bytes.begin() + static_cast<std::ptrdiff_t> (to)};
}

/** Layouts are 12 KB: keep them on the heap in tests. */
std::unique_ptr<Layout> filledLayout()
{
    return std::make_unique<Layout> (packed::filled<Layout>());
}

// Converts the tree into a filled record, so any byte the converter does not write keeps the fill,
// which several tests check.
std::unique_ptr<Layout> recordOfLayoutTree (const juce::ValueTree& layoutNode)
{
    auto record = filledLayout();
    LayoutInterface::createDataStruct (layoutNode, *record);
    return record;
}

juce::ValueTree halfOf (const juce::ValueTree& layoutNode, const char* half)
{
    // A missing half gives an invalid tree, whose child count is 0.
    return layoutNode.getChildWithName (half);
}
} // namespace

TEST (LayoutConverter, VersionConstants)
{
    // The first four bytes are prefix, major, minor and patch, as VersionCommitText shows,
    // followed by eight bytes of commit text.
    EXPECT_EQ (bytesOf (LayoutUtils::createRuviZentVersion()),
               (Bytes{0x56, 0x01, 0x00, 0x02, 0x34, 0x66, 0x36, 0x31, 0x30, 0x30, 0x33, 0x31}));
    EXPECT_EQ (bytesOf (LayoutUtils::createRuviDataVersion()),
               (Bytes{0x56, 0x01, 0x00, 0x0A, 0x31, 0x38, 0x62, 0x33, 0x66, 0x37, 0x39, 0x32}));
}

TEST (LayoutConverter, EmptyLayoutBytesAndRoundTrip)
{
    const auto empty = std::make_unique<Layout> (LayoutInterface::createEmptyLayout());
    const auto bytes = bytesOf (*empty);
    // Byte 0 onward holds the unique id, bytes 8 to 19 the data version, and bytes 20 to 23 the
    // four element and keyboard counts (all 0 here).
    ASSERT_EQ (bytes.size(), 12320u);
    EXPECT_EQ (slice (*empty, 2, 8), (Bytes (6, 0)));
    // A fresh id fits in 16 bits, so bytes 2 to 7 are zero.
    EXPECT_LE (empty->getUniqueID(), 65535u);
    EXPECT_EQ (slice (*empty, 8, 20), bytesOf (LayoutUtils::createRuviDataVersion()));
    EXPECT_EQ (slice (*empty, 20, 25), (Bytes{0, 0, 0, 0, 0xFC}));
    // ASSERT stops at the first wrong byte instead of reporting thousands.
    for (std::size_t i = 25; i < bytes.size(); ++i)
        ASSERT_EQ (bytes[i], 0xFF) << "byte " << i;

    const auto tree = LayoutInterface::createTreeFromDataStruct (*empty);
    EXPECT_TRUE (LayoutInterface::checkTreeValid (tree));
    EXPECT_TRUE (packed::sameBytes (*recordOfLayoutTree (tree), *empty));

    // Fresh ids are random.
    bool differs = false;
    // Passes as soon as any of up to 8 fresh ids differs from the first.
    for (int i = 0; i < 8 && !differs; ++i)
        differs = LayoutInterface::createEmptyLayout().getUniqueID() != empty->getUniqueID();
    EXPECT_TRUE (differs);
}

TEST (LayoutConverter, EmptyRootTree)
{
    const auto root = RuviZentLayoutInterface::createTreeEmptyLayout ("New Layout");
    EXPECT_TRUE (RuviZentLayoutInterface::checkTreeValid (root));
    EXPECT_EQ (root.getProperty ("name").toString(), "New Layout");

    const auto program = root.getChildWithName ("VersionRuviZent");
    EXPECT_EQ (static_cast<int> (program.getProperty ("patch")), 2);
    EXPECT_EQ (program.getProperty ("commit").toString(), "4f610031");

    const RuviZentLayoutInterface view (root);
    const auto tag = view.getRevisions().getLastLayoutTagTree();
    // A new root starts with a single revision numbered 1, with an empty tag name and a date that
    // parses to a positive time.
    EXPECT_EQ (static_cast<juce::int64> (tag.getProperty ("revision")), 1);
    EXPECT_EQ (tag.getProperty ("tagName").toString(), "");
    EXPECT_TRUE (juce::Time::fromISO8601 (tag.getProperty ("date").toString()).toMilliseconds() > 0);

    const auto layout = tag.getChildWithName ("Layout");
    EXPECT_EQ (static_cast<int> (layout.getProperty ("mainMidiFX")), 0);
    EXPECT_EQ (halfOf (layout, "MainLayout").getNumChildren(), 0);
    EXPECT_EQ (halfOf (layout, "AltLayout").getNumChildren(), 0);
    EXPECT_EQ (layout.getChildWithName ("VersionRuviData").getProperty ("commit").toString(), "18b3f792");
}

TEST (LayoutConverter, HeaderFields)
{
    auto layout = filledLayout();
    const auto tree = LayoutInterface::createTreeFromDataStruct (*layout);
    // A filled record's id reads as 4294967295, so the id is taken as an unsigned 32-bit value,
    // not a negative one.
    EXPECT_EQ (static_cast<juce::int64> (tree.getProperty ("uniqueID")), 4294967295);

    auto node = LayoutInterface::createTreeFromDataStruct (LayoutInterface::createEmptyLayout());
    node.setProperty ("uniqueID", static_cast<juce::int64> (4294967295), nullptr);
    // The main and alt MIDI FX flags together decide byte 24. Each combination is pinned here
    // instead of deriving the bits.
    for (const auto& [main, alt, expected] :
         {std::tuple<int, int, int>{0, 1, 0xFE}, std::tuple<int, int, int>{1, 0, 0xFD}})
    {
        node.setProperty ("mainMidiFX", main, nullptr);
        node.setProperty ("altMidiFX", alt, nullptr);
        const auto record = recordOfLayoutTree (node);
        EXPECT_EQ (bytesOf (*record)[24], expected);
        // The id writes its four bytes, and bytes 4 to 7 become zero even though the record
        // started filled.
        EXPECT_EQ (slice (*record, 0, 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    }

    // Without a "VersionRuviData" child the version is 0.0.0.0 with the commit bytes left at 0xFF.
    node.removeChild (node.getChildWithName ("VersionRuviData"), nullptr);
    EXPECT_EQ (slice (*recordOfLayoutTree (node), 8, 20),
               (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST (LayoutConverter, VersionCommitText)
{
    struct Case
    {
        juce::var commit;
        Bytes expected;
    };
    // Commit text fills bytes 4 to 11. Shorter text leaves 0xFF, longer text is cut after 8 bytes,
    // and a character whose encoding would not fit whole is dropped, so the two-byte é after seven
    // digits leaves the last byte at 0xFF.
    const Case cases[] = {
        {"abcdefgh", {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68}},
        {"abcde", {0x61, 0x62, 0x63, 0x64, 0x65, 0xFF, 0xFF, 0xFF}},
        {"abcdefghijkl", {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68}}, // never past byte 11
        {juce::var(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {juce::String::fromUTF8 ("1234567\xc3\xa9"),
         {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0xFF}}, // no half character
    };
    for (const auto& c : cases)
    {
        juce::ValueTree node ("VersionRuviData");
        node.setProperty ("prefix", 86, nullptr);
        node.setProperty ("major", 1, nullptr);
        node.setProperty ("minor", 0, nullptr);
        node.setProperty ("patch", 10, nullptr);
        if (!c.commit.isVoid())
            node.setProperty ("commit", c.commit, nullptr);
        auto version = packed::filled<Version>();
        VersionRuviDataInterface::createDataStruct (node, version);
        EXPECT_EQ (slice (version, 0, 4), (Bytes{0x56, 1, 0, 0x0A}));
        EXPECT_EQ (slice (version, 4, 12), c.expected) << c.commit.toString();
    }

    // Reading stops at 00 or FF and at broken text, and never reads past byte 11.
    const std::uint8_t raw[12] = {86, 1, 0, 2, 'a', 'b', 0xE2, 0x82, 'c', 'd', 'e', 'f'};
    const auto tree = VersionRuviZentInterface::createTreeFromDataStruct (packed::fromBytes<Version> (raw));
    EXPECT_EQ (tree.getProperty ("commit").toString(), "ab");
    EXPECT_TRUE (tree.hasType ("VersionRuviZent"));
}

TEST (LayoutConverter, HalvesKeepTheirFirst48ElementsAnd4Keyboards)
{
    auto root = testsupport::makeRootTree (0, 0);
    auto layout = testsupport::getLayoutNode (root);
    auto main = halfOf (layout, "MainLayout");
    std::vector<juce::ValueTree> elements;
    // Each element's xPos records its position in the tree, so the record shows which 48 of the 50
    // were kept.
    for (int i = 0; i < 50; ++i)
    {
        auto element = testsupport::makeGridElementTree (GridElement::Type::ButtonNote);
        element.getChildWithName ("Geometry").setProperty ("xPos", i, nullptr);
        main.appendChild (element, nullptr);
    }
    for (int k = 0; k < 5; ++k)
    {
        // The types cycle through 0 to 3, and yPos 100 + k marks the order; the fifth keyboard
        // must be dropped.
        auto keyboard = testsupport::makeKeyboardTree (static_cast<Keyboard::Type> (k % 4));
        keyboard.getChildWithName ("Geometry").setProperty ("yPos", 100 + k, nullptr);
        main.appendChild (keyboard, nullptr);
    }
    halfOf (layout, "AltLayout").appendChild (juce::ValueTree ("SomethingElse"), nullptr); // skipped

    const auto record = recordOfLayoutTree (layout);
    // The counts are clamped to 48 and 4. The unknown alt child is skipped, so the alt counts stay
    // 0.
    EXPECT_EQ (slice (*record, 20, 24), (Bytes{48, 4, 0, 0}));
    for (int j = 0; j < 48; ++j)
        EXPECT_EQ (record->getGridElements (Layout::Half::Main)[j].getGeometry().getXPos(), j);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (record->getKeyboards (Layout::Half::Main)[k].getGeometry().getYPos(), 100 + k);
    EXPECT_EQ (bytesOf (*record)[6176], 0xFF); // the alt half's slots keep their fill
}

TEST (LayoutConverter, MixedOrderFillsTheSlotsInTreeOrder)
{
    auto root = testsupport::makeRootTree (0, 0);
    auto layout = testsupport::getLayoutNode (root);
    auto alt = halfOf (layout, "AltLayout");
    auto first = testsupport::makeKeyboardTree (Keyboard::Type::Drumpad);
    auto element = testsupport::makeGridElementTree (GridElement::Type::Fader2D);
    auto second = testsupport::makeKeyboardTree (Keyboard::Type::Sequencer);
    alt.appendChild (first, nullptr);
    alt.appendChild (element, nullptr);
    alt.appendChild (second, nullptr);

    const auto record = recordOfLayoutTree (layout);
    // Keyboards and grid elements have separate slots and counts: one element, and two keyboards
    // kept in their tree order.
    EXPECT_EQ (slice (*record, 20, 24), (Bytes{0, 0, 1, 2}));
    EXPECT_EQ (record->getKeyboards (Layout::Half::Alt)[0].getType(), Keyboard::Type::Drumpad);
    EXPECT_EQ (record->getKeyboards (Layout::Half::Alt)[1].getType(), Keyboard::Type::Sequencer);
    EXPECT_EQ (record->getGridElements (Layout::Half::Alt)[0].getType(), GridElement::Type::Fader2D);
    EXPECT_EQ (bytesOf (*record)[8096 + 88 + 53], 0xFF);

    // Converting back lists the half's grid elements before its keyboards, so the mixed tree order
    // is not kept.
    const auto back = LayoutInterface::createTreeFromDataStruct (*record);
    const auto altBack = halfOf (back, "AltLayout");
    ASSERT_EQ (altBack.getNumChildren(), 3);
    EXPECT_TRUE (altBack.getChild (0).hasType ("GridElement"));
    EXPECT_TRUE (altBack.getChild (1).hasType ("Keyboard"));
    EXPECT_TRUE (altBack.getChild (2).hasType ("Keyboard"));
}

TEST (LayoutConverter, FullLayoutSurvivesTreeRecordTreeAndXml)
{
    const auto root = testsupport::makeFullRootTree();
    const auto layout = testsupport::getLayoutNode (root);
    const auto record = recordOfLayoutTree (layout);
    // A full layout fills all four counts to their limits.
    EXPECT_EQ (slice (*record, 20, 24), (Bytes{48, 4, 48, 4}));

    const auto tree = LayoutInterface::createTreeFromDataStruct (*record);
    EXPECT_TRUE (LayoutInterface::checkTreeValid (tree));
    EXPECT_TRUE (packed::sameBytes (*recordOfLayoutTree (tree), *record));
    EXPECT_TRUE (packed::sameBytes (*recordOfLayoutTree (testsupport::roundTripThroughXml (tree)), *record));
}

TEST (LayoutConverter, RevisionsAreNumberedFromOneAndTheFirstTagIsTheLast)
{
    const auto empty = std::make_unique<Layout> (LayoutInterface::createEmptyLayout());
    // Revisions from a list of layouts are numbered from 1 in list order, so the second child is
    // revision 2.
    auto revisions = RevisionsInterface::createTreeFromDataStruct ({*empty, *empty});
    ASSERT_EQ (revisions.getNumChildren(), 2);
    EXPECT_EQ (static_cast<int> (revisions.getChild (1).getProperty ("revision")), 2);

    // An added revision is appended with the next number and keeps its tag name and date text as
    // given.
    RevisionsInterface::addRevisionToTree (revisions, *empty, "tag", "2021-03-04T17:05:09.123+01:00");
    const auto added = revisions.getChild (2);
    EXPECT_EQ (static_cast<int> (added.getProperty ("revision")), 3);
    EXPECT_EQ (added.getProperty ("tagName").toString(), "tag");
    EXPECT_EQ (added.getProperty ("date").toString(), "2021-03-04T17:05:09.123+01:00");

    // The "last" tag is child 0, and a Revisions tree with no children gives an invalid tree.
    EXPECT_EQ (RevisionsInterface (revisions).getLastLayoutTagTree(), revisions.getChild (0));
    EXPECT_FALSE (RevisionsInterface (juce::ValueTree ("Revisions")).getLastLayoutTagTree().isValid());

    // A revision of 2^64 - 1 is stored as a signed 64-bit property and reads back as -1.
    const auto tag = LayoutTagInterface::createTreeFromDataStruct (*empty, "", "", 18446744073709551615ul);
    EXPECT_EQ (static_cast<juce::int64> (tag.getProperty ("revision")), -1); // all 64 bits set
}

TEST (LayoutConverter, HostileRecordsStayInsideTheRecord)
{
    // Counts of 255 and random bytes everywhere: the counts are limited to 48 and 4, so nothing reads past the
    // 12,320 bytes (AddressSanitizer checks this build with -DRUVIZENT_SANITIZE=address,undefined).
    std::mt19937 random (12320u);
    std::printf ("LayoutConverter hostile record seed 12320\n");
    for (int round = 0; round < 6; ++round)
    {
        // The random source bytes live on the heap because a layout is 12,320 bytes.
        auto bytes = std::make_unique<std::array<std::uint8_t, sizeof (Layout)>>();
        for (auto& b : *bytes)
            b = static_cast<std::uint8_t> (random());
        // The first three rounds force all four counts to 255; the last three keep random counts.
        if (round < 3)
            std::fill (bytes->begin() + 20, bytes->begin() + 24, std::uint8_t{255});

        // An exact-size heap copy, so that a read past the end is caught.
        auto record = std::make_unique<Layout> (packed::fromBytes<Layout> (bytes->data()));
        const auto tree = LayoutInterface::createTreeFromDataStruct (*record);
        // With counts clamped to 48 and 4, neither half can produce more than 52 children.
        EXPECT_LE (halfOf (tree, "MainLayout").getNumChildren(), 52);
        EXPECT_LE (halfOf (tree, "AltLayout").getNumChildren(), 52);

        const auto second = recordOfLayoutTree (tree);
        const auto third = recordOfLayoutTree (LayoutInterface::createTreeFromDataStruct (*second));
        // Random bytes need not survive the first conversion, but after one trip through tree and
        // record the result must be stable.
        EXPECT_TRUE (packed::sameBytes (*second, *third)) << "round " << round;
        if (round < 3)
        {
            // Counts of 255 come back clamped to 48 and 4.
            EXPECT_EQ (slice (*second, 20, 24), (Bytes{48, 4, 48, 4}));
        }
    }
}
