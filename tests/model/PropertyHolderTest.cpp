// Reading, checking and writing property values through descriptors: narrowing to the descriptor's type comes
// before every comparison and every clamp.

#include "model/LayoutSchema.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Key that every descriptor made by descriptor() reads and writes, so each test stores its raw
// value under it on a fresh node.
const juce::Identifier valueKey ("value");

// Makes a descriptor for the "value" key with a range in type T. It is returned as the base class
// so rows of many types fit one table. T fixes the width a value is narrowed to before it is
// compared or clamped.
template<typename T>
std::shared_ptr<PropertyHolderBase> descriptor (T minimum, T maximum)
{
    return std::make_shared<PropertyHolder<T>> ("value", minimum, maximum, "value");
}

// A read case: the var placed raw in the node, the descriptor that reads it, the int64 that
// getValueIntFromTree must return, and the verdict that checkProperty must give.
struct ReadRow
{
    const char* label;
    juce::var stored;
    std::shared_ptr<PropertyHolderBase> holder;
    juce::int64 read; // the narrowed value, widened again
    // Judged on the narrowed value, so a stored number outside the range can still pass, as 300
    // does for 0..127.
    bool inRange;
};

// A write case: the int64 passed to setValueIntToTree, and the int64 the node must hold once the
// descriptor has narrowed and clamped it.
struct WriteRow
{
    const char* label;
    juce::int64 argument;
    std::shared_ptr<PropertyHolderBase> holder;
    juce::int64 stored;
};

// Built once on first call and shared by the read test and the missing-property test. Text rows
// take the same path after parsing. "  -5" skips its leading spaces, and "12abc" stops at the
// first non-digit and reads 12. The empty string reads 0 and so fails 1..48.
// "-9223372036854775808" in a full u64 range is 2^63, which lies inside it, though it reads back
// as the most negative int64.
const std::vector<ReadRow>& readRows()
{
    // Worked rows: 300 in eight unsigned bits is 300 - 256 = 44, inside 0..127. 200 in eight
    // signed bits is -56, and 2^32 in 32 bits is 0. 66036 as a scale name loses 65536 and reads
    // 500. -1 as a u64 is 2^64-1, above 4294967295, so it fails yet still reads back as -1. -91
    // reads as itself and fails -90..90, since reading never clamps.
    static const std::vector<ReadRow> rows{
        {"300 u8 0..127", juce::int64 (300), descriptor<unsigned char> (0, 127), 44, true},
        {"256 u8 0..255", juce::int64 (256), descriptor<unsigned char> (0, 255), 0, true},
        {"-1 u8 0..255", juce::int64 (-1), descriptor<unsigned char> (0, 255), 255, true},
        {"-1 s8 -90..90", juce::int64 (-1), descriptor<signed char> (-90, 90), -1, true},
        {"5 bool", juce::int64 (5), descriptor<bool> (false, true), 1, true},
        // Not the low bits: 256 would be 0 in eight bits but is "not zero".
        {"256 bool", juce::int64 (256), descriptor<bool> (false, true), 1, true},
        {"4294967296 u64 0..2^32-1",
         juce::int64 (4294967296),
         descriptor<std::uint64_t> (0, 4294967295ull),
         4294967296,
         false},
        {"-1 u64 0..2^32-1", juce::int64 (-1), descriptor<std::uint64_t> (0, 4294967295ull), -1, false},
        {"500 scale", juce::int64 (500), descriptor<Scale::Name> (Scale::Name{419}, Scale::Name{4095}), 500, true},
        {"66036 scale", juce::int64 (66036), descriptor<Scale::Name> (Scale::Name{419}, Scale::Name{4095}), 500, true},
        // Beyond the table: the same rules for the remaining kinds of value.
        {"5 MPE master",
         juce::int64 (5),
         descriptor<Keyboard::MPEMasterChannel> (Keyboard::MPEMasterChannel::Channel1,
                                                 Keyboard::MPEMasterChannel::Channel16),
         1,
         true},
        {"200 s8 -90..90", juce::int64 (200), descriptor<signed char> (-90, 90), -56, true},
        {"-91 s8 -90..90", juce::int64 (-91), descriptor<signed char> (-90, 90), -91, false},
        {"2^32 u32", juce::int64 (4294967296), descriptor<unsigned int> (0, 4294967295u), 0, true},
        {"16 tracking 0..15",
         juce::int64 (16),
         descriptor<CCAttributesBase::Tracking> (CCAttributesBase::Tracking{0}, CCAttributesBase::Tracking::None),
         16,
         false},
        {"-1 full u64", juce::int64 (-1), descriptor<std::uint64_t> (0, 18446744073709551615ull), -1, true},
        {"418 scale", juce::int64 (418), descriptor<Scale::Name> (Scale::Name{419}, Scale::Name{4095}), 418, false},
        // Text, as a tree loaded from a layout file holds it.
        {"text 300 u8 0..127", "300", descriptor<unsigned char> (0, 127), 44, true},
        {"text -5 s8", "  -5", descriptor<signed char> (-90, 90), -5, true},
        {"text 12abc", "12abc", descriptor<unsigned char> (0, 127), 12, true},
        {"text empty", "", descriptor<unsigned char> (1, 48), 0, false},
        {"text u64 max", "18446744073709551615", descriptor<std::uint64_t> (0, 18446744073709551615ull), -1, true},
        {"text 2^32", "4294967296", descriptor<std::uint64_t> (0, 4294967295ull), 4294967296, false},
        {"text most negative",
         "-9223372036854775808",
         descriptor<std::uint64_t> (0, 18446744073709551615ull),
         std::numeric_limits<juce::int64>::min(),
         true},
        {"bool var", true, descriptor<bool> (false, true), 1, true},
    };
    return rows;
}

const std::vector<WriteRow>& writeRows()
{
    // Narrowing comes first, then the clamp. 200 in signed eight bits is -56, inside -90..90, so
    // it is stored as -56 rather than clamped to 90. -5 unsigned is 251 and clamps to 127. 0
    // clamps up to the scale minimum 419, and 2^32 clamps to 4294967295. -1 in a full u64 range is
    // 2^64-1, which is kept and stored as int64 -1.
    static const std::vector<WriteRow> rows{
        {"300 u8 0..127", 300, descriptor<unsigned char> (0, 127), 44},
        {"-5 u8 0..127", -5, descriptor<unsigned char> (0, 127), 127},
        {"0 u8 1..48", 0, descriptor<unsigned char> (1, 48), 1},
        {"-100 s8 -90..90", -100, descriptor<signed char> (-90, 90), -90},
        {"200 s8 -90..90", 200, descriptor<signed char> (-90, 90), -56},
        {"7 bool", 7, descriptor<bool> (false, true), 1},
        {"256 bool", 256, descriptor<bool> (false, true), 1},
        {"-256 MPE master",
         -256,
         descriptor<Keyboard::MPEMasterChannel> (Keyboard::MPEMasterChannel::Channel1,
                                                 Keyboard::MPEMasterChannel::Channel16),
         1},
        {"0 bool", 0, descriptor<bool> (false, true), 0},
        {"0 scale", 0, descriptor<Scale::Name> (Scale::Name{419}, Scale::Name{4095}), 419},
        {"2^32 u64 0..2^32-1", 4294967296, descriptor<std::uint64_t> (0, 4294967295ull), 4294967295},
        {"15 tracking",
         15,
         descriptor<CCAttributesBase::Tracking> (CCAttributesBase::Tracking{0}, CCAttributesBase::Tracking::None),
         15},
        {"7 MPE master",
         7,
         descriptor<Keyboard::MPEMasterChannel> (Keyboard::MPEMasterChannel::Channel1,
                                                 Keyboard::MPEMasterChannel::Channel16),
         1},
        {"255 u8 0..254", 255, descriptor<unsigned char> (0, 254), 254},
        {"-1 u64 full", -1, descriptor<std::uint64_t> (0, 18446744073709551615ull), -1},
        {"0x00FF8000 colour", 0x00FF8000, descriptor<unsigned int> (0, 4294967295u), 0x00FF8000},
    };
    return rows;
}
} // namespace

// Each row is set raw with setProperty, bypassing the descriptor, so the read path alone does the
// narrowing.
TEST (PropertyHolder, ReadNarrowsBeforeItCompares)
{
    for (const auto& row : readRows())
    {
        // All rows share one test, so the label names the failing row in gtest's output.
        SCOPED_TRACE (row.label);
        juce::ValueTree node ("Node");
        node.setProperty (valueKey, row.stored, nullptr);
        EXPECT_EQ (row.holder->getValueIntFromTree (node), row.read);
        // Checked apart from the read: a row can read back a value and still fail the range, as
        // -91 does.
        EXPECT_EQ (row.holder->checkProperty (node), row.inRange);
    }
}

// Every write goes through the descriptor, and then the raw var left in the node is inspected.
TEST (PropertyHolder, WriteNarrowsClampsAndStoresA64BitInteger)
{
    for (const auto& row : writeRows())
    {
        SCOPED_TRACE (row.label);
        juce::ValueTree node ("Node");
        row.holder->setValueIntToTree (node, row.argument, nullptr, false);

        const auto& stored = node[valueKey];
        // Even for bool and enumeration descriptors, the node holds a 64-bit integer var, not a
        // bool or text.
        EXPECT_TRUE (stored.isInt64());
        EXPECT_EQ (static_cast<juce::int64> (stored), row.stored);
        // What was written always passes the check and reads back as itself.
        EXPECT_TRUE (row.holder->checkProperty (node));
        EXPECT_EQ (row.holder->getValueIntFromTree (node), row.stored);
    }
}

TEST (PropertyHolder, MissingPropertyFailsTheCheckAndReadsAsZero)
{
    // One empty node serves every row, since nothing is ever written to it.
    const juce::ValueTree node ("Node");
    for (const auto& row : readRows())
    {
        SCOPED_TRACE (row.label);
        EXPECT_FALSE (row.holder->checkProperty (node));
        EXPECT_EQ (row.holder->getValueIntFromTree (node), 0);
        // A default-constructed tree, which has no node at all, fails the check as well.
        EXPECT_FALSE (row.holder->checkProperty (juce::ValueTree()));
    }

    // Zero may lie outside the range: reading does not clamp.
    EXPECT_EQ (GlissandoTuneInterface::propPitchBendRange.getValueIntFromTree (node), 0);
    EXPECT_EQ (ScaleInterface::propName.getValueIntFromTree (node), 0);
}

TEST (PropertyHolder, WriteWithUndoManagerIsOneUndoableAction)
{
    juce::UndoManager undoManager;
    juce::ValueTree node ("Geometry");
    // Written without an undo manager, so 12 is the state before the transaction and is what undo
    // must restore.
    GeometryInterface::propXPos.setValueIntToTree (node, 12, nullptr, false);

    undoManager.beginNewTransaction();
    // 300 narrows to 44 in xPos's type. With the undo manager given, this write is the
    // transaction's only action.
    GeometryInterface::propXPos.setValueIntToTree (node, 300, &undoManager, false);
    EXPECT_EQ (GeometryInterface::propXPos.getValueIntFromTree (node), 44);

    EXPECT_TRUE (undoManager.undo());
    // Read raw from the node, so undo and redo are observed without going through the descriptor.
    EXPECT_EQ (static_cast<juce::int64> (node["xPos"]), 12);
    EXPECT_TRUE (undoManager.redo());
    EXPECT_EQ (static_cast<juce::int64> (node["xPos"]), 44);

    // Without an undo manager nothing is recorded.
    undoManager.clearUndoHistory();
    GeometryInterface::propXPos.setValueIntToTree (node, 3, nullptr, false);
    EXPECT_FALSE (undoManager.canUndo());
}

TEST (PropertyHolder, WritingNotifiesListeners)
{
    struct Counter : juce::ValueTree::Listener
    {
        int changes = 0;
        // Counts every property change on the tree it listens to.
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++changes; }
    };

    juce::ValueTree node ("Note");
    Counter counter;
    node.addListener (&counter);
    // 14 comes back as 11 yet only one change is counted, so the descriptor settles the value
    // before it sets the property once.
    NoteInterface::propRoot.setValueIntToTree (node, 14, nullptr, false);
    EXPECT_EQ (counter.changes, 1);
    EXPECT_EQ (NoteInterface::propRoot.getValueIntFromTree (node), 11);
    // counter is destroyed before node, so it must be removed from the node first.
    node.removeListener (&counter);
}

TEST (PropertyHolder, TextDescriptorChecksPresenceOnlyAndIgnoresWrites)
{
    auto& commit = VersionInterface::propCommit;
    juce::ValueTree node ("VersionRuviData");
    EXPECT_FALSE (commit.checkProperty (node));

    // Empty text and a number pass as well: only presence counts, and the value always reads as 0.
    for (const juce::var& value : {juce::var (""), juce::var (12), juce::var ("a1b2c3d4")})
    {
        node.setProperty ("commit", value, nullptr);
        EXPECT_TRUE (commit.checkProperty (node));
        EXPECT_EQ (commit.getValueIntFromTree (node), 0);
    }

    // The integer write is ignored: the last text stays, no property is added, and the reported
    // range is 0..0.
    commit.setValueIntToTree (node, 99, nullptr, false);
    EXPECT_EQ (node["commit"].toString(), "a1b2c3d4");
    EXPECT_EQ (commit.getMaxInt(), 0);
    EXPECT_EQ (commit.getMinInt(), 0);
    EXPECT_EQ (node.getNumProperties(), 1);
}

TEST (PropertyHolder, SixtyFourBitRanges)
{
    // The maximum, 2^64-1, comes back from getMaxInt as int64 -1.
    EXPECT_EQ (LayoutTagInterface::propRevision.getMaxInt(), -1);
    EXPECT_EQ (LayoutTagInterface::propRevision.getMinInt(), 0);
    EXPECT_EQ (LayoutInterface::propUniqueID.getMaxInt(), 4294967295);

    juce::ValueTree layout ("Layout");
    layout.setProperty ("uniqueID", juce::int64 (4294967296), nullptr);
    // One above the 32-bit maximum fails the check.
    EXPECT_FALSE (LayoutInterface::propUniqueID.checkProperty (layout));

    // Writing the same value through the descriptor clamps it to 4294967295 instead.
    LayoutInterface::propUniqueID.setValueIntToTree (layout, 4294967296, nullptr, false);
    EXPECT_EQ (static_cast<juce::int64> (layout["uniqueID"]), 4294967295);

    juce::ValueTree tag ("LayoutTag");
    // An int64 -1, the decimal text of 2^64-1, and 0 all lie inside the revision's full unsigned
    // range.
    for (const juce::var& revision : {juce::var (juce::int64 (-1)), juce::var ("18446744073709551615"), juce::var (0)})
    {
        tag.setProperty ("revision", revision, nullptr);
        EXPECT_TRUE (LayoutTagInterface::propRevision.checkProperty (tag));
    }
}

TEST (PropertyHolder, EmptyKeyGivesANullKeyThatWritesNothing)
{
    // An empty key yields a null identifier; with it the write adds nothing and the check fails.
    PropertyHolder<unsigned char> holder ("", 0, 10, "nothing");
    EXPECT_TRUE (holder.getProperty().isNull());

    juce::ValueTree node ("Node");
    holder.setValueIntToTree (node, 5, nullptr, false);
    EXPECT_EQ (node.getNumProperties(), 0);
    EXPECT_FALSE (holder.checkProperty (node));

    PropertyHolderString text ("", "nothing");
    EXPECT_TRUE (text.getProperty().isNull());
    EXPECT_FALSE (text.checkProperty (node));
}

TEST (PropertyHolder, CopyHasTheSameKeyRangeAndDescription)
{
    // A copy of a shared static descriptor; its key, range and description must match the
    // original's.
    auto copy = KeyboardAttributesInterface::propKeyWidth;
    EXPECT_EQ (copy.property, KeyboardAttributesInterface::propKeyWidth.property);
    EXPECT_EQ (copy.minimum, KeyboardAttributesInterface::propKeyWidth.minimum);
    EXPECT_EQ (copy.maximum, KeyboardAttributesInterface::propKeyWidth.maximum);
    EXPECT_EQ (copy.description, KeyboardAttributesInterface::propKeyWidth.description);

    juce::UndoManager undoManager;
    juce::ValueTree node ("KeyboardAttributes");
    // Written through the copy and read through the original, which works because both use the
    // same key. 260 narrows to 260 - 256 = 4, and the undo manager records the write.
    copy.setValueIntToTree (node, 260, &undoManager, false);
    EXPECT_EQ (KeyboardAttributesInterface::propKeyWidth.getValueIntFromTree (node), 4);
    EXPECT_TRUE (undoManager.canUndo());
}

TEST (PropertyHolder, EnumerationsNarrowAndClampInTheirOwnType)
{
    auto& tracking = CCAttributesBaseInterface::propTracking;
    juce::ValueTree node ("CCAttributesBase");
    // Tracking::None is passed as its integer, and readValue returns it as the enumeration itself.
    tracking.setValueIntToTree (node, static_cast<juce::int64> (CCAttributesBase::Tracking::None), nullptr, false);
    EXPECT_EQ (tracking.readValue (node), CCAttributesBase::Tracking::None);
    EXPECT_TRUE (tracking.checkProperty (node));

    // 271 narrows to 15 in 8 bits; 16 clamps to 15.
    tracking.setValueIntToTree (node, 16, nullptr, false);
    // 16 fits the enumeration's eight bits unchanged, lies above None and clamps to it, which
    // reads as 15.
    EXPECT_EQ (tracking.getValueIntFromTree (node), 15);
    // Set raw, 271 narrows to 271 - 256 = 15 and so passes the check.
    node.setProperty ("tracking", 271, nullptr);
    EXPECT_TRUE (tracking.checkProperty (node));

    // clampValue works on the enumeration type directly: 200 lies above None and clamps to it.
    EXPECT_EQ (tracking.clampValue (CCAttributesBase::Tracking{200}), CCAttributesBase::Tracking::None);
    // The style type's range leaves 200 as it is, while a keyboard type of 9 clamps down to 4.
    EXPECT_EQ (StyleAttributesInterface::propType.clampValue (Style::Type{200}), Style::Type{200});
    EXPECT_EQ (KeyboardInterface::propType.clampValue (Keyboard::Type{9}), Keyboard::Type{4});
}
