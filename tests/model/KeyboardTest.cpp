// The keyboard key model: the worked examples as tables, the guards against division by zero and wrapped sizes,
// and sweeps over every keyboard type, key size and scale.
#include "model/Keyboard.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// A raw mask cast to a scale name. The first case of ScaleNameToPitchClassSet shows it yields the
// seven intervals 0, 2, 4, 5, 7, 9, 11, so the tests use it as a seven-degree scale.
constexpr auto majorScale = static_cast<Scale::Name> (2741);

// Plain inputs for makeKeyboard. The defaults are a 4 x 4 Iso grid of 1 x 1 keys at the origin,
// chromatic scale, root 0 and base octave 3, so each test sets only the fields it is about.
struct KeyboardSpec
{
    Keyboard::Type type = Keyboard::Type::Iso;
    int x = 0, y = 0, width = 4, height = 4;
    int keyWidth = 1, keyHeight = 1;
    Scale::Name scale = Scale::Name::Chromatic;
    int startNote = 0, lineOffset = 0;
    int root = 0, baseOctave = 3;
    bool chromaNotesShown = false;
    int priority = 0;
};

// Builds a keyboard record from a spec by narrowing each int to the byte field it is stored in, so
// out-of-range spec values wrap rather than fail.
Keyboard makeKeyboard (const KeyboardSpec& spec)
{
    // Starting from a filled record means every field not set below keeps the fill value instead
    // of being zero.
    auto keyboard = packed::filled<Keyboard>();
    keyboard.setType (spec.type);
    auto& geometry = keyboard.getGeometry();
    geometry.setXPos (static_cast<std::uint8_t> (spec.x));
    geometry.setYPos (static_cast<std::uint8_t> (spec.y));
    geometry.setWidth (static_cast<std::uint8_t> (spec.width));
    geometry.setHeight (static_cast<std::uint8_t> (spec.height));
    geometry.setPriority (static_cast<std::uint8_t> (spec.priority));
    // A marker value, so IsomorphicChromatic can check that key geometry carries the keyboard's
    // orientation byte over unchanged.
    geometry.setOrientationByte (0xFC);
    auto& attributes = keyboard.getAttributes();
    attributes.setKeyWidth (static_cast<std::uint8_t> (spec.keyWidth));
    attributes.setKeyHeight (static_cast<std::uint8_t> (spec.keyHeight));
    attributes.setChromaNotesShown (spec.chromaNotesShown);
    attributes.getScale().setName (spec.scale);
    attributes.getScale().setStartNote (static_cast<std::uint8_t> (spec.startNote));
    attributes.getScale().setLineOffset (static_cast<std::uint8_t> (spec.lineOffset));
    auto& note = keyboard.getKeyAttributes().getNote();
    note.setRoot (static_cast<Note::Root> (spec.root));
    note.setBaseOctave (static_cast<std::uint8_t> (spec.baseOctave));
    return keyboard;
}

/** Which of the 24 styles a pointer designates: "c3" chroma note style 3, "s0" scale note style 0, "off". */
std::string styleName (const Keyboard& keyboard, const Style* style)
{
    // Matching is by address, not by value, so two styles with equal contents are still told
    // apart. Chroma styles are tried first, then scale styles, then the off-scale style.
    for (int i = 0; i < Keyboard::numChromaNoteStyles; ++i)
        if (style == &keyboard.getChromaNoteStyles()[i])
            return "c" + std::to_string (i);
    for (int i = 0; i < Keyboard::numScaleNoteStyles; ++i)
        if (style == &keyboard.getScaleNoteStyles()[i])
            return "s" + std::to_string (i);
    if (style == &keyboard.getOffScaleNoteStyle())
        return "off";
    // Reached only when the pointer is none of the record's own styles;
    // SweepKeysStayInsideTheirKeyboard fails on this string.
    return "outside the record";
}

// Narrows an int to the unsigned char that the key queries are given; values above 255 wrap.
unsigned char key (int i)
{
    return static_cast<unsigned char> (i);
}

struct KeyExpectation
{
    int key;
    int note;
    std::string style;
};

// Checks both the note byte and the style for each listed key, streaming the key index so a
// failure names the key.
void expectKeys (const Keyboard& keyboard, std::initializer_list<KeyExpectation> keys)
{
    for (const auto& k : keys)
    {
        // The note byte carries the octave in its high four bits and the pitch in its low four, as
        // the tables below show: 0x35 is octave 3, pitch 5.
        EXPECT_EQ (keyboard.GetMidiNote (key (k.key)).getByte(), k.note) << "key " << k.key;
        EXPECT_EQ (styleName (keyboard, keyboard.GetKeyStyle (key (k.key))), k.style) << "key " << k.key;
    }
}

struct Rect
{
    int x, y, w, h;
};

// Priority is passed separately because Rect holds only the position and size.
void expectGeometry (const Geometry& g, Rect r, int priority)
{
    EXPECT_EQ (g.getXPos(), r.x);
    EXPECT_EQ (g.getYPos(), r.y);
    EXPECT_EQ (g.getWidth(), r.w);
    EXPECT_EQ (g.getHeight(), r.h);
    EXPECT_EQ (g.getPriority(), priority);
}
} // namespace

// The set lists the intervals present in the low 12 mask bits, padded with zeros. Interval 0 is
// always listed first, even when bit 0 is clear, while the note count follows the set bits only.
TEST (ScaleNameToPitchClassSet, ListsTheIntervalsWithTheRootFirst)
{
    using Set = Scale::PitchClassSet;
    struct Case
    {
        int mask;
        Set expected;
        int numNotes;
    };
    // For 4094 the root is listed but not counted, giving 11 notes. The mask 0 gives an all-zero
    // set and a count of 0.
    const Case cases[] = {
        {2741, {0, 2, 4, 5, 7, 9, 11, 0, 0, 0, 0, 0}, 7},
        {4095, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},
        {4094, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11}, // bit 0 clear: the root is still listed
        {0xF001, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},  // bits 12-15 ignored
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (Scale::NameToPitchClassSet (static_cast<Scale::Name> (c.mask)), c.expected) << c.mask;
        EXPECT_EQ (Scale::getNumNotes (static_cast<Scale::Name> (c.mask)), c.numNotes) << c.mask;
    }
}

// On a 4 x 4 grid with a line offset of 5, key i plays 0x30 + (i / 4) x 5 + i mod 4. Key 4 starts
// row 1 at 0x35 and key 8 starts row 2 at 0x3A. Each chroma style index equals the key's interval
// above the root.
TEST (KeyboardKeyModel, IsomorphicChromatic)
{
    KeyboardSpec spec;
    spec.lineOffset = 5;
    const auto keyboard = makeKeyboard (spec);
    expectKeys (keyboard, {{0, 0x30, "c0"}, {1, 0x31, "c1"}, {3, 0x33, "c3"}, {4, 0x35, "c5"}, {8, 0x3A, "c10"}});
    // Key 4 is row 1, column 0, so its 1 x 1 rectangle sits at y = 1. The 16 keys are the 4 x 4
    // cells.
    expectGeometry (keyboard.GetKeyGeometry (4), {0, 1, 1, 1}, 0);
    EXPECT_EQ (keyboard.GetKeyGeometry (4).getOrientationByte(), 0xFC);
    EXPECT_EQ (keyboard.getNumKeys(), 16);
}

// In the scale layout, key i on this 3 x 3 grid is scale degree i, because the line offset of 3
// equals the width. Degree 6 with root 2 is 11 + 2 = 13 semitones, giving octave 5, pitch 1
// (0x51), and degree 7 wraps back to s0 one octave up at 0x52.
TEST (KeyboardKeyModel, IsomorphicMajorScaleLayoutAndChromaticLayout)
{
    KeyboardSpec spec;
    spec.width = spec.height = 3;
    spec.scale = majorScale;
    spec.lineOffset = 3;
    spec.root = 2;
    spec.baseOctave = 4;
    const auto scaleLayout = makeKeyboard (spec);
    expectKeys (scaleLayout,
                {{0, 0x42, "s0"},
                 {1, 0x44, "s1"},
                 {2, 0x46, "s2"},
                 {3, 0x47, "s3"},
                 {4, 0x49, "s4"},
                 {5, 0x4B, "s5"},
                 {6, 0x51, "s6"},
                 {7, 0x52, "s0"},
                 {8, 0x54, "s1"}});

    // With chroma notes shown, keys step by semitone and a row climbs by the interval of 3
    // degrees, which is 5. Key 3 therefore plays 0x47 (s3), key 1 plays 0x43 off the scale, and
    // key 8 plays 0x53 off the scale.
    spec.chromaNotesShown = true;
    const auto chromaticLayout = makeKeyboard (spec);
    expectKeys (chromaticLayout,
                {{0, 0x42, "s0"},
                 {1, 0x43, "off"},
                 {2, 0x44, "s1"},
                 {3, 0x47, "s3"},
                 {4, 0x48, "off"},
                 {5, 0x49, "s4"},
                 {6, 0x51, "s6"},
                 {7, 0x52, "s0"},
                 {8, 0x53, "off"}});
}

// Seven degrees of the major scale make one octave, so each row of the scale layout starts 0x10
// higher. In the chromatic layout the same 7 degrees become 12 semitones, which is reduced to 0,
// so every row starts at 0x40, as with a chromatic scale and a line offset of 12.
TEST (KeyboardKeyModel, RowIntervalsAreReducedModuloTwelveInChromaticLayout)
{
    KeyboardSpec spec;
    spec.width = 2;
    spec.height = 3;
    spec.scale = majorScale;
    spec.lineOffset = 7;
    spec.baseOctave = 4;
    const auto scaleLayout = makeKeyboard (spec);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ (scaleLayout.GetMidiNote (key (row * 2)).getByte(), 0x40 + 0x10 * row);

    spec.chromaNotesShown = true;
    const auto chromaticLayout = makeKeyboard (spec);
    spec.scale = Scale::Name::Chromatic;
    spec.lineOffset = 12;
    const auto chromaticScale = makeKeyboard (spec);
    for (int row = 0; row < 3; ++row)
        for (const auto* keyboard : {&chromaticLayout, &chromaticScale})
        {
            EXPECT_EQ (keyboard->GetMidiNote (key (row * 2)).getByte(), 0x40);
            EXPECT_EQ (keyboard->GetMidiNote (key (row * 2 + 1)).getByte(), 0x41);
        }
}

// A piano 21 wide with keys 3 wide holds 7 white keys. White keys fill the full key height at the
// keyboard's priority. Black keys sit one column right of their white key, at the bottom edge,
// with priority 1: C sharp is at x 6, y 7 + 3 = 2 + 8.
TEST (KeyboardKeyModel, PianoNotesAndKeyRectangles)
{
    KeyboardSpec spec;
    spec.type = Keyboard::Type::Chroma;
    spec.x = 5;
    spec.y = 2;
    spec.width = 21;
    spec.height = 8;
    spec.keyWidth = 3;
    spec.keyHeight = 8;

    struct Case
    {
        int startNote;
        int key;
        int note;
        Rect rect;
        int priority;
    };
    // The start note counts white keys from C: 2 starts at E (0x34), so key 1 is the white F at x
    // 8. A start note of 7 starts at the next C (0x40).
    const Case cases[] = {
        {0, 0, 0x30, {5, 2, 3, 8}, 0},
        {0, 1, 0x31, {6, 7, 3, 3}, 1},
        {0, 2, 0x32, {8, 2, 3, 8}, 0},
        {2, 0, 0x34, {5, 2, 3, 8}, 0},
        {2, 1, 0x35, {8, 2, 3, 8}, 0},
        {7, 0, 0x40, {5, 2, 3, 8}, 0},
        {7, 1, 0x41, {6, 7, 3, 3}, 1},
        {7, 2, 0x42, {8, 2, 3, 8}, 0},
    };
    for (const auto& c : cases)
    {
        spec.startNote = c.startNote;
        const auto piano = makeKeyboard (spec);
        SCOPED_TRACE ("startNote " + std::to_string (c.startNote) + " key " + std::to_string (c.key));
        EXPECT_EQ (piano.GetMidiNote (key (c.key)).getByte(), c.note);
        expectGeometry (piano.GetKeyGeometry (key (c.key)), c.rect, c.priority);
    }

    spec.startNote = 0;
    // Seven white keys from C span 12 chromatic keys, C through B.
    EXPECT_EQ (makeKeyboard (spec).getNumKeys(), 12); // 7 white keys from C: C to B
}

TEST (KeyboardKeyModel, BlackKeyHeightsRoundHalfUp)
{
    // Every pair fits keyHeight x 5 / 12 rounded half up: 6 gives 2.5, which rounds up to 3, and
    // 10 gives 4.17, which rounds to 4.
    const std::pair<int, int> heights[] = {{6, 3}, {8, 3}, {10, 4}, {12, 5}, {24, 10}};
    for (const auto& [keyHeight, expected] : heights)
    {
        KeyboardSpec spec;
        spec.type = Keyboard::Type::Chroma;
        spec.width = 42;
        spec.height = static_cast<int> (keyHeight);
        spec.keyWidth = 2;
        spec.keyHeight = keyHeight;
        const auto geometry = makeKeyboard (spec).GetKeyGeometry (1);
        EXPECT_EQ (geometry.getHeight(), expected) << keyHeight;
        // Black keys end at the bottom of the key, so their y is keyHeight minus their height when
        // the keyboard's y is 0.
        EXPECT_EQ (geometry.getYPos(), keyHeight - expected) << keyHeight;
    }
}

// On a grid the chroma style follows the interval above the root, so key 0, which plays D with
// root 2, is c0. On a piano it follows the pitch class, so the D key is c2.
TEST (KeyboardKeyModel, ChromaStylesFollowTheIntervalOnGridsAndThePitchClassOnPianos)
{
    KeyboardSpec spec;
    spec.root = 2;
    const auto iso = makeKeyboard (spec);
    EXPECT_EQ (styleName (iso, iso.GetKeyStyle (0)), "c0"); // plays D

    spec.type = Keyboard::Type::Chroma;
    spec.width = 21;
    spec.keyWidth = 3;
    const auto piano = makeKeyboard (spec);
    EXPECT_EQ (piano.GetMidiNote (2).getByte(), 0x32);
    EXPECT_EQ (styleName (piano, piano.GetKeyStyle (2)), "c2"); // the D key

    spec.scale = majorScale;
    const auto majorPiano = makeKeyboard (spec);
    // With root 2 each piano key is styled by its degree of D major. C is an interval of 10 and
    // off the scale, C sharp is the seventh degree (s6), and so on, while the notes still run 0x30
    // + i.
    const char* styles[] = {"off", "s6", "s0", "off", "s1", "off", "s2", "s3", "off", "s4", "off", "s5"};
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ (styleName (majorPiano, majorPiano.GetKeyStyle (key (i))), styles[i]) << i;
        EXPECT_EQ (majorPiano.GetMidiNote (key (i)).getByte(), 0x30 + i) << i;
    }
}

// Keys 3 x 2 on a 4 x 3 grid give 2 columns and 2 rows, the last of each clipped to what is left:
// x 4 keeps width 1 and y 4 keeps height 1.
TEST (KeyboardKeyModel, GridKeysAreCutAtTheBorder)
{
    KeyboardSpec spec;
    spec.x = 1;
    spec.y = 2;
    spec.width = 4;
    spec.height = 3;
    spec.keyWidth = 3;
    spec.keyHeight = 2;
    const auto keyboard = makeKeyboard (spec);
    const Rect expected[] = {{1, 2, 3, 2}, {4, 2, 1, 2}, {1, 4, 3, 1}, {4, 4, 1, 1}};
    for (int i = 0; i < 4; ++i)
        expectGeometry (keyboard.GetKeyGeometry (key (i)), expected[i], 0);
    EXPECT_EQ (keyboard.getNumKeys(), 4);
}

// Root 11 in octave 10 is note number 131 and byte 0xAB. Note 132 is octave 11, pitch 0 (0xB0),
// and note 200 is octave 16, whose high nibble does not fit the byte, leaving 0x08.
TEST (KeyboardKeyModel, HighOctavesLoseTheirTopBits)
{
    KeyboardSpec spec;
    spec.root = 11;
    spec.baseOctave = 10;
    spec.width = 200; // one row: key i plays note number 131 + i
    const auto keyboard = makeKeyboard (spec);
    EXPECT_EQ (keyboard.GetMidiNote (0).getByte(), 0xAB);
    EXPECT_EQ (keyboard.GetMidiNote (1).getByte(), 0xB0);
    EXPECT_EQ (keyboard.GetMidiNote (key (200 - 131)).getByte(), 0x08); // note number 200
}

TEST (KeyboardKeyModel, UnknownTypesAndDegenerateGridsHaveNoKeys)
{
    // Each case has no keys and answers every index with the same defaults: the index unchanged,
    // note byte 0x53, the off-scale style, and a zero-sized rectangle.
    auto expectUnknown = [] (const Keyboard& keyboard, const std::string& what)
    {
        SCOPED_TRACE (what);
        EXPECT_EQ (keyboard.getNumKeys(), 0);
        for (const int i : {0, 5, 255})
        {
            EXPECT_EQ (keyboard.GetCorrectedKeyIndex (key (i)), i);
            EXPECT_EQ (keyboard.GetMidiNote (key (i)).getByte(), 0x53);
            EXPECT_EQ (keyboard.GetKeyStyle (key (i)), &keyboard.getOffScaleNoteStyle());
            const auto g = keyboard.GetKeyGeometry (key (i));
            expectGeometry (g, {127, 127, 0, 0}, 0);
            EXPECT_EQ (g.getOrientationByte(), 0xFF);
        }
    };

    KeyboardSpec spec;
    // The value 4 is no named type, and the sweep expects types above 3 to have no keys.
    spec.type = static_cast<Keyboard::Type> (4);
    expectUnknown (makeKeyboard (spec), "type 4");

    spec.type = Keyboard::Type::Drumpad;
    // A zero key width or grid width would mean dividing by zero; these cases show it yields the
    // unknown-type answers instead.
    spec.keyWidth = 0;
    expectUnknown (makeKeyboard (spec), "key width 0");

    spec.keyWidth = 1;
    spec.width = 0;
    expectUnknown (makeKeyboard (spec), "width 0");

    spec.width = 4;
    spec.scale = Scale::Name::Chromatic;
    spec.chromaNotesShown = false;
    spec.keyHeight = 0;
    // A zero key height leaves a grid with no keys, even with a valid width.
    EXPECT_EQ (makeKeyboard (spec).getNumKeys(), 0);
}

TEST (KeyboardKeyModel, GridWithoutScaleNotesHasNoKeysAndDividesByNothing)
{
    // No key is asked for (count 0). Only the rules that divide by the number of notes answer as for an unknown
    // type: the corrected index of the scale layout and the key rectangles need no note count and keep their rules.
    struct Case
    {
        int mask;
        bool chroma;
        int key;
        int correctedIndex;
        Rect rect;
    };
    // The grid is 4 wide with 1 x 1 keys, so C is 4. Key 5 is row 1, column 1: 1 x 3 + 1 + 2 = 6,
    // with its rectangle at (1 + 1, 2 + 1).
    const Case cases[] = {
        {0, false, 0, 2, {1, 2, 1, 1}},      // k = (i / C) x lo + i mod C + sn
        {0, false, 5, 6, {2, 3, 1, 1}},      // row 1 (+3 degrees), column 1
        {0x7000, false, 5, 6, {2, 3, 1, 1}}, // bits 12-14 are no notes
        {0, true, 5, 5, {2, 3, 1, 1}},       // the chromatic layout needs D (divides): as for an unknown type
        {0x7000, true, 0, 0, {1, 2, 1, 1}},
    };
    for (const auto& c : cases)
    {
        KeyboardSpec spec;
        // The priority of 4 shows that key rectangles keep the keyboard's priority here too.
        spec.type = Keyboard::Type::Sequencer;
        spec.x = 1;
        spec.y = 2;
        spec.startNote = 2;
        spec.lineOffset = 3;
        spec.scale = static_cast<Scale::Name> (c.mask);
        spec.chromaNotesShown = c.chroma;
        spec.priority = 4;
        const auto keyboard = makeKeyboard (spec);
        SCOPED_TRACE ("mask " + std::to_string (c.mask) + " chroma " + std::to_string (c.chroma) + " key " +
                      std::to_string (c.key));
        EXPECT_EQ (keyboard.getNumKeys(), 0);
        EXPECT_EQ (keyboard.GetCorrectedKeyIndex (key (c.key)), c.correctedIndex);
        EXPECT_EQ (keyboard.GetMidiNote (key (c.key)).getByte(), 0x53);
        EXPECT_EQ (keyboard.GetKeyStyle (key (c.key)), &keyboard.getOffScaleNoteStyle());
        expectGeometry (keyboard.GetKeyGeometry (key (c.key)), c.rect, 4);
    }
}

TEST (KeyboardKeyModel, TwelveNoteMaskOtherThanChromaticStaysInsideTheStyles)
{
    // 0xFFFF is no tree value but may come from a device: its 12 degrees outnumber the 11 scale note styles.
    KeyboardSpec spec;
    // A single row of 12 keys reaches degree 11, one past the last scale style s10.
    spec.width = 12;
    spec.height = 1;
    spec.scale = static_cast<Scale::Name> (0xFFFF);
    for (const bool chroma : {false, true})
        for (const auto type : {Keyboard::Type::Iso, Keyboard::Type::Chroma})
        {
            spec.chromaNotesShown = chroma;
            spec.type = type;
            const auto keyboard = makeKeyboard (spec);
            EXPECT_EQ (styleName (keyboard, keyboard.GetKeyStyle (11)), "off");
            EXPECT_EQ (styleName (keyboard, keyboard.GetKeyStyle (10)), "s10");
        }
}

TEST (KeyboardKeyModel, SweepKeysStayInsideTheirKeyboard)
{
    // The seed is fixed and printed, so any failing spec can be replayed.
    std::mt19937 random (612u);
    std::printf ("KeyboardKeyModel sweep seed 612\n");
    const int masks[] = {4095, 2741, 419, 1387, 4094, 0xFFFF};

    for (int type = 0; type <= 5; ++type)
        for (int keyWidth = 1; keyWidth <= 8; ++keyWidth)
            for (int keyHeight = 1; keyHeight <= 26; keyHeight += 5)
                for (const auto mask : masks)
                {
                    KeyboardSpec spec;
                    spec.type = static_cast<Keyboard::Type> (type);
                    spec.width = 1 + static_cast<int> (random() % 42);
                    spec.height = 1 + static_cast<int> (random() % 24);
                    // The offsets are chosen so the keyboard always fits within x + width ≤ 42 and
                    // y + height ≤ 24.
                    spec.x = static_cast<int> (random() % static_cast<unsigned> (43 - spec.width));
                    spec.y = static_cast<int> (random() % static_cast<unsigned> (25 - spec.height));
                    spec.keyWidth = keyWidth;
                    // A piano's keys are cut at neither end vertically: sweep pianos whose keys fit its height.
                    spec.keyHeight = type == 0 ? std::min (keyHeight, spec.height) : keyHeight;
                    spec.scale = static_cast<Scale::Name> (mask);
                    spec.startNote = static_cast<int> (random() % 16);
                    spec.lineOffset = static_cast<int> (random() % 16);
                    spec.root = static_cast<int> (random() % 12);
                    spec.baseOctave = static_cast<int> (random() % 11);
                    spec.chromaNotesShown = (random() & 1) != 0;
                    spec.priority = 3;
                    const auto keyboard = makeKeyboard (spec);
                    const int right = spec.x + spec.width, top = spec.y + spec.height;

                    const auto count = keyboard.getNumKeys();
                    // Types 4 and 5 are no known type and must report zero keys; the loop below
                    // then checks nothing for them.
                    if (type > 3)
                    {
                        EXPECT_EQ (count, 0);
                    }
                    for (int i = 0; i < count; ++i)
                    {
                        const auto g = keyboard.GetKeyGeometry (key (i));
                        const auto* style = keyboard.GetKeyStyle (key (i));
                        EXPECT_NE (styleName (keyboard, style), "outside the record");
                        (void) keyboard.GetMidiNote (key (i));

                        SCOPED_TRACE ("type " + std::to_string (type) + " key " + std::to_string (i));
                        // A negative size narrowed to a byte would show up here as a large width
                        // or height.
                        EXPECT_LE (g.getWidth(), keyWidth); // no wrapped sizes
                        EXPECT_LE (g.getHeight(), keyHeight);
                        EXPECT_GE (g.getXPos(), spec.x);
                        EXPECT_GE (g.getYPos(), spec.y);
                        // Only white piano keys keep the keyboard's own priority, which is what
                        // singles them out here.
                        const bool whitePianoKey = type == 0 && g.getPriority() == spec.priority;
                        if (whitePianoKey)
                        {
                            // A white key may reach past the right edge, but it never starts
                            // outside the keyboard and is never cut.
                            EXPECT_LT (g.getXPos(), right); // white keys start inside, uncut
                            EXPECT_EQ (g.getWidth(), keyWidth);
                        }
                        else if (g.getWidth() > 0)
                        {
                            EXPECT_LE (g.getXPos() + g.getWidth(), right);
                            EXPECT_LE (g.getYPos() + g.getHeight(), top);
                        }
                    }
                }
}

TEST (KeyboardKeyModel, BlackKeysPastTheRightEdgeGetWidthZero)
{
    // Keys 3 wide from C: the A sharp (key 10) lies over white keys 5 and 6 and starts at 1 + 5 x 3 = 16.
    KeyboardSpec spec;
    spec.type = Keyboard::Type::Chroma;
    // Width 17 holds 5 whole white keys and part of a sixth, so A is still drawn. A sharp starts
    // at 16, leaving 1 column before the edge.
    spec.width = 17; // 6 white keys (C to A); the A sharp after A starts at 1 + 5 * 3 = 16 < 17
    spec.keyWidth = 3;
    spec.height = spec.keyHeight = 8;
    const auto piano = makeKeyboard (spec);
    EXPECT_EQ (piano.GetKeyGeometry (10).getXPos(), 16);
    EXPECT_EQ (piano.GetKeyGeometry (10).getWidth(), 1); // cut at the edge

    // At width 16, A sharp starts exactly at the right edge. The cut width is 16 - 16 = 0 rather
    // than a negative value wrapping to 255.
    spec.width = 16; // the same key now starts exactly at the right edge
    const auto narrower = makeKeyboard (spec);
    EXPECT_EQ (narrower.GetKeyGeometry (10).getWidth(), 0); // not a wrapped 255
    EXPECT_EQ (narrower.GetKeyGeometry (9).getWidth(), 3);  // white keys are not cut
}
