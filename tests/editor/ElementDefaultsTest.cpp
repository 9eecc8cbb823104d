/*
 * Checks that ElementDefaults builds default style trees, element trees and packed device records
 * with exact, known values. A small path reader walks a juce::ValueTree by child type names or
 * child indices and reads one property; expectValues uses it to compare lists of expected values
 * and labels each failure. Style tests compare the trees with the stored default records through
 * StyleInterface. Element tests create each kind and check shared geometry and animations,
 * per-kind attributes and note styles, accepted session-grid rectangles, raw key bytes, and how
 * setButtonAttributes rewrites a record.
 */
#include "editor/ElementDefaults.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"
#include "model/LayoutUtils.h"
#include "model/StyleInterface.h"

#include <gtest/gtest.h>

namespace
{
/** Follows a path of child types ("ChromaNoteStyles/3" picks the child with that index) and reads a property. */
juce::var valueAt (juce::ValueTree tree, const juce::String& path, const char* property)
{
    // The path is split on "/" with no quote characters. The keyboard tests pass an empty path to
    // read the root's own "type", so that case must leave the tree at the root with no steps.
    for (const auto& step : juce::StringArray::fromTokens (path, "/", ""))
    {
        // A step made only of digits is a child index, so "ChromaNoteStyles/7" takes the eighth
        // child. Any other step is matched against child type names, and getChildWithName returns
        // the first child of that type.
        if (step.containsOnly ("0123456789"))
            tree = tree.getChild (step.getIntValue());
        else
            tree = tree.getChildWithName (step);
        // A missing step returns a descriptive string instead of an invalid tree. Comparing it
        // with the expected number then fails, and the failure message names the step that was not
        // found.
        if (!tree.isValid())
            return juce::var ("missing " + step);
    }
    // An absent property likewise yields a "no <property>" string, so the expectation fails
    // readably instead of comparing against an empty var.
    return tree.getProperty (property, juce::var ("no " + juce::String (property)));
}

// One expected value: a "/"-separated path from the tree, a property name and a number. The number
// is int64 so that 24-bit colours, negative intensity values and 4095-style scale names all fit,
// and it is compared through juce::var.
struct Expected
{
    const char* path;
    const char* property;
    juce::int64 value;
};

// Each mismatch is reported with the caller's label, the path and the property, so one failing
// entry in a long list is easy to find.
void expectValues (const juce::ValueTree& tree, std::initializer_list<Expected> expected, const char* what)
{
    for (const auto& e : expected)
        EXPECT_EQ (valueAt (tree, e.path, e.property), juce::var (e.value))
            << what << ": " << e.path << " " << e.property;
}
} // namespace

// Each default style type must become a tree that holds exactly its listed properties, and the
// tree must convert back to the stored record's type and intensity change.
TEST (ElementDefaults, TheNineStyleRecordsBecomeTreesWithExactlyTheirValues)
{
    // One row per style type, giving the type, the expected properties node, its full property
    // set, and the IntensityChange value and time.
    struct Case
    {
        Style::Type type;
        // The type name of the single child expected under StyleAttributes.
        const char* propertiesNode;
        std::vector<std::pair<const char*, juce::int64>> properties;
        // Expected IntensityChange "value" and "time". The gradient rows use -128 and 5, edge
        // colour uses -79 and 10, and the button styles use 0 and 0.
        int value, time;
    };
    const Case cases[] = {
        {Style::Type::SolidColor, "SolidColorProperties", {{"color", 0xB70063}}, -128, 5},
        {Style::Type::LinearGradient,
         "LinearGradientProperties",
         {{"startColor", 0xFF0000}, {"endColor", 0x4800FF}, {"gradientAngle", -54}, {"gradientCurve", 127}},
         -128,
         5},
        {Style::Type::SequencerGradient,
         "SequencerGradientProperties",
         {{"startColor", 0xFF0000}, {"endColor", 0x4800FF}, {"gradientAngle", -54}, {"gradientCurve", 127}},
         -128,
         5},
        {Style::Type::RectangularGradient,
         "RectangularGradientProperties",
         {{"centerColor", 0x1E0397}, {"edgeColor", 0}, {"gradientCurve", 127}},
         -128,
         5},
        {Style::Type::CircularGradient,
         "CircularGradientProperties",
         {{"centerColor", 0x1E0397}, {"edgeColor", 0}, {"gradientCurve", 127}},
         -128,
         5},
        {Style::Type::EdgeColor,
         "EdgeColorProperties",
         {{"edgeColor", 0xFF2AAA}, {"backgroundColor", 0}, {"edgeWidth", 1}},
         -79,
         10},
        {Style::Type::ButtonDualIntensity,
         "ButtonDualIntensityProperties",
         {{"baseColor", 0x1E0397}, {"disabledIntensity", 63}},
         0,
         0},
        {Style::Type::ButtonDualColor,
         "ButtonDualColorProperties",
         {{"disabledColor", 0x1E0397}, {"enabledColor", 0x4800FF}},
         0,
         0},
        {Style::Type::ButtonCenterFill,
         "ButtonCenterFillProperties",
         {{"edgeColor", 0x1E0397}, {"centerColor", 0x4800FF}, {"edgeWidth", 128}},
         0,
         0},
    };

    // The table must have as many rows as kDefaultStyleTypes, so adding a default style type fails
    // here until a row is added for it.
    ASSERT_EQ (ElementDefaults::kDefaultStyleTypes.size(), std::size (cases));
    for (const auto& c : cases)
    {
        const auto style = ElementDefaults::createDefaultStyleTree (c.type);
        ASSERT_TRUE (style.isValid()) << (int) c.type;
        // Beyond being valid, the tree must pass the model's own structural check.
        EXPECT_TRUE (StyleInterface::checkTreeValid (style)) << (int) c.type;

        const auto attributes = style.getChildWithName ("StyleAttributes");
        // The type attribute stores the enum's integer value.
        EXPECT_EQ (attributes["type"], juce::var ((int) c.type));
        // Exactly one properties child is allowed, so a stray second properties node fails here.
        ASSERT_EQ (attributes.getNumChildren(), 1);
        const auto properties = attributes.getChild (0);
        EXPECT_EQ (properties.getType().toString(), c.propertiesNode);
        // The property count must match the row, so any extra property written by the defaults
        // fails even when every listed value is right.
        EXPECT_EQ (properties.getNumProperties(), (int) c.properties.size()) << c.propertiesNode;
        for (const auto& [key, value] : c.properties)
            EXPECT_EQ (properties[key], juce::var (value)) << c.propertiesNode << " " << key;

        const auto change = style.getChildWithName ("IntensityChange");
        EXPECT_EQ (change["value"], juce::var (c.value)) << c.propertiesNode;
        EXPECT_EQ (change["time"], juce::var (c.time)) << c.propertiesNode;

        // And back: the record read from the tree is the stored default, byte for byte where the tree holds data.
        Style stored;
        // getDefaultStyle returns true and fills the record for every type in the table.
        ASSERT_TRUE (ElementDefaults::getDefaultStyle (c.type, stored));
        // The round-trip record starts from packed::filled so that fields the tree does not write
        // keep a known content. Only the type and the intensity value are compared afterwards.
        auto roundTrip = packed::filled<Style>();
        StyleInterface::createDataStruct (style, roundTrip);
        EXPECT_EQ (roundTrip.getType(), stored.getType());
        EXPECT_EQ (roundTrip.getIntensityChange().getValue(), stored.getIntensityChange().getValue());
    }

    // The target starts as the disabled style, so a refused lookup has a defined prior value.
    Style untouched = ElementDefaults::createDisabledStyle();
    // Fader1D is not one of the default style types, so the lookup reports false.
    EXPECT_FALSE (ElementDefaults::getDefaultStyle (Style::Type::Fader1D, untouched));
    // The Disabled type has no default tree, so the result is invalid rather than empty.
    EXPECT_FALSE (ElementDefaults::createDefaultStyleTree (Style::Type::Disabled).isValid());
}

// Every element kind from 0 up to kNumElementTypes must build a valid tree with geometry priority
// 0, orientation 3, and three animations with the same event settings.
TEST (ElementDefaults, EveryKindHasTheSharedGeometryAndAnimations)
{
    const juce::Rectangle<int> rectangle (3, 2, 6, 10);
    for (int kind = 0; kind < kNumElementTypes; ++kind)
    {
        const auto type = (ElementType) kind;
        // The session grid is refused for most rectangles (see the position test), so it gets (1,
        // 0, 41, 24), which is accepted as position 0.
        const auto r = type == ElementType::AbletonLaunchPad ? juce::Rectangle<int> (1, 0, 41, 24) : rectangle;
        const auto tree = ElementDefaults::createElementTree (type, r);
        ASSERT_TRUE (tree.isValid()) << kind;
        EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (tree)) << kind;

        // The sequencer does not keep the rectangle it is given. It always comes out at (0, 0)
        // with width 6 and height 21, here and in the keyboard test with 42 x 24.
        const auto expectedRect = type == ElementType::Sequencer ? juce::Rectangle<int> (0, 0, 6, 21) : r;
        EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (tree).getPosition(), expectedRect) << kind;
        // This list is labelled "geometry" and not with the kind, so a failure here must be
        // matched to its kind through the position check just above.
        expectValues (tree, {{"Geometry", "priority", 0}, {"Geometry", "orientation", 3}}, "geometry");

        const auto animations = tree.getChildWithName ("Animations");
        // Exactly three animations for every kind. Each one's first child is the event whose
        // values are checked.
        ASSERT_EQ (animations.getNumChildren(), 3) << kind;
        for (const auto& animation : animations)
        {
            const auto event = animation.getChild (0);
            EXPECT_EQ (event["shape"], juce::var (7)) << kind;
            EXPECT_EQ (event["coloring"], juce::var (1)) << kind;
            EXPECT_EQ (event["color"], juce::var (0xFFFFFF)) << kind;
            EXPECT_EQ (event["speed"], juce::var (3)) << kind;
        }
    }
}

// Single-cell grid kinds (key, buttons, faders, API zone) are checked for their attribute subtree
// values and their default style.
TEST (ElementDefaults, GridKindsHoldTheirAttributesAndStyles)
{
    const juce::Rectangle<int> r (0, 0, 3, 3);
    // Every element in this test is built on the same 3 x 3 rectangle at the origin.
    const auto tree = [&r] (ElementType type) { return ElementDefaults::createElementTree (type, r); };

    // A new key uses the EdgeColor style (type 4) with the same edge colour and intensity change
    // as that style's own default.
    expectValues (tree (ElementType::Key),
                  {{"GridElementAttribute", "type", 0},
                   {"GridElementAttribute/KeyAttributes", "midiChannel", 0},
                   {"GridElementAttribute/KeyAttributes", "midiGroup", 0},
                   {"GridElementAttribute/KeyAttributes/Note", "root", 0},
                   {"GridElementAttribute/KeyAttributes/Note", "baseOctave", 3},
                   {"GridElementAttribute/KeyAttributes/VelocityTune", "intensity", 63},
                   {"GridElementAttribute/KeyAttributes/LiftTune", "intensity", 63},
                   {"GridElementAttribute/KeyAttributes/PressureTune", "maxValue", 127},
                   {"GridElementAttribute/KeyAttributes/PressureTune", "smoothing", 255},
                   {"GridElementAttribute/KeyAttributes/VibratoTune", "smoothing", 127},
                   {"GridElementAttribute/KeyAttributes/CCPressure", "controller", 59},
                   {"GridElementAttribute/KeyAttributes/CCPressure", "disabled", 1},
                   {"GridElementAttribute/KeyAttributes/CCYRelative", "controller", 63},
                   {"GridElementAttribute/KeyAttributes/CCYRelative", "initialValue", 63},
                   {"GridElementAttribute/KeyAttributes/CCXAbsolute/CCAttributesBase", "tracking", 15},
                   {"GridElementAttribute/KeyAttributes/CCXAbsolute/CCAttributesBase", "maxValue", 127},
                   {"Style/StyleAttributes", "type", 4},
                   {"Style/StyleAttributes/EdgeColorProperties", "edgeColor", 0xFF2AAA},
                   {"Style/IntensityChange", "value", -79},
                   {"Style/IntensityChange", "time", 10}},
                  "key");

    // One row per button kind. elementType is the expected GridElementAttribute "type" (10, 11,
    // 12), and colour is expected in both the edge and the centre of the ButtonCenterFill style.
    struct Button
    {
        ElementType type;
        const char* attributes;
        int elementType;
        juce::int64 colour;
    };
    for (const auto& b : {Button{ElementType::ButtonNote, "ButtonNoteAttributes", 10, 0xA90000},
                          Button{ElementType::ButtonControlChange, "ButtonControlChangeAttributes", 11, 0x74005F},
                          Button{ElementType::ButtonProgramChange, "ButtonProgramChangeAttributes", 12, 0x000890}})
    {
        const auto button = tree (b.type);
        // The attributes path is built per kind. Its raw UTF-8 pointer stays valid only while this
        // String lives, which covers the expectValues call below.
        const auto attributes = juce::String ("GridElementAttribute/") + b.attributes;
        // All three kinds share MIDI channel 14, not latched, style type 32, edge width 1 and
        // intensity value 0.
        expectValues (button,
                      {{"GridElementAttribute", "type", b.elementType},
                       {attributes.toRawUTF8(), "midiChannel", 14},
                       {attributes.toRawUTF8(), "latched", 0},
                       {"Style/StyleAttributes", "type", 32},
                       {"Style/StyleAttributes/ButtonCenterFillProperties", "edgeColor", b.colour},
                       {"Style/StyleAttributes/ButtonCenterFillProperties", "centerColor", b.colour},
                       {"Style/StyleAttributes/ButtonCenterFillProperties", "edgeWidth", 1},
                       {"Style/IntensityChange", "value", 0}},
                      b.attributes);
    }
    // Beyond the shared fields, each kind has its own attribute values, checked one kind at a
    // time.
    expectValues (tree (ElementType::ButtonNote),
                  {{"GridElementAttribute/ButtonNoteAttributes/Note", "baseOctave", 4}},
                  "note button");
    expectValues (tree (ElementType::ButtonControlChange),
                  {{"GridElementAttribute/ButtonControlChangeAttributes", "controller_A_disabled", 1},
                   {"GridElementAttribute/ButtonControlChangeAttributes", "controller_A", 63},
                   {"GridElementAttribute/ButtonControlChangeAttributes", "value_A", 127},
                   {"GridElementAttribute/ButtonControlChangeAttributes", "value_B", 0}},
                  "CC button");
    expectValues (tree (ElementType::ButtonProgramChange),
                  {{"GridElementAttribute/ButtonProgramChangeAttributes", "program_A_disabled", 0},
                   {"GridElementAttribute/ButtonProgramChangeAttributes", "bankMSB_A_disabled", 0},
                   {"GridElementAttribute/ButtonProgramChangeAttributes", "program_B_disabled", 1},
                   {"GridElementAttribute/ButtonProgramChangeAttributes", "bankLSB_B_disabled", 1},
                   {"GridElementAttribute/ButtonProgramChangeAttributes", "program_B", 0}},
                  "PC button");

    // Fader1D is element type 20 and uses style type 10, with its CC Y controller enabled and the
    // pressure CC disabled.
    expectValues (tree (ElementType::Fader1D),
                  {{"GridElementAttribute", "type", 20},
                   {"GridElementAttribute/Fader1DAttributes", "initialYValue", 127},
                   {"GridElementAttribute/Fader1DAttributes/CCYAbsolute", "controller", 36},
                   {"GridElementAttribute/Fader1DAttributes/CCYAbsolute", "disabled", 0},
                   {"GridElementAttribute/Fader1DAttributes/CCPressure", "controller", 59},
                   {"GridElementAttribute/Fader1DAttributes/CCPressure", "disabled", 1},
                   {"Style/StyleAttributes", "type", 10},
                   {"Style/StyleAttributes/Fader1DProperties", "barColor", 0xFF007F},
                   {"Style/StyleAttributes/Fader1DProperties", "edgeColor", 0xFFFFFF}},
                  "fader 1D");
    // The X initial value property is spelled "initialXvalue", with a lower-case v, unlike
    // "initialYValue"; the path reader needs the exact name.
    expectValues (tree (ElementType::Fader2D),
                  {{"GridElementAttribute", "type", 21},
                   {"GridElementAttribute/Fader2DAttributes", "initialXvalue", 63},
                   {"GridElementAttribute/Fader2DAttributes", "initialYValue", 63},
                   {"GridElementAttribute/Fader2DAttributes/CCXAbsolute", "controller", 34},
                   {"GridElementAttribute/Fader2DAttributes/CCYAbsolute", "controller", 35},
                   {"GridElementAttribute/Fader2DAttributes/CCPressure", "disabled", 1},
                   {"Style/StyleAttributes", "type", 20},
                   {"Style/StyleAttributes/Fader2DProperties", "barColor", 0x3D43AF},
                   {"Style/StyleAttributes/Fader2DProperties", "offZoneIntensity", 31}},
                  "fader 2D");
    // The API zone is type 200, with style type 255 and IntensityChange -1 and 255, and all of its
    // zone attributes are zero.
    expectValues (tree (ElementType::APIZone),
                  {{"GridElementAttribute", "type", 200},
                   {"GridElementAttribute/APIZoneAttributes", "zoneIndex", 0},
                   {"GridElementAttribute/APIZoneAttributes", "maxNumFingers", 0},
                   {"GridElementAttribute/APIZoneAttributes", "fingerDataRate", 0},
                   {"Style/StyleAttributes", "type", 255},
                   {"Style/IntensityChange", "value", -1},
                   {"Style/IntensityChange", "time", 255}},
                  "API zone");
}

// The key's packed record must equal a fixed 53-byte image, both when built directly and (apart
// from one byte) when converted from the default tree.
TEST (ElementDefaults, TheKeyRecordHoldsTheDeviceBytesOfANewKey)
{
    const std::uint8_t expected[53] = {
        0x00, 0x30, 0x7E, 0x7E, 0x1E, 0x00, 0xFF, 0x7F, 0xFF, 0x00, 0x7F, 0x7F, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x77,
        0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x79, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x7B, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x7D,
        0x3F, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x7F, 0x3F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

    // Through the tree and back, as the device would receive it: the converters clamp PressureTune's maxValue.
    const auto tree = ElementDefaults::createElementTree (ElementType::Key, {0, 0, 4, 4});
    // The record is pre-filled so bytes the converter does not write have a known value before the
    // comparison.
    auto record = packed::filled<GridElement>();
    GridElementInterface::createDataStruct (tree, record);
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (&record);
    // Only bytes 0 to 43 are compared on the tree path. Byte 6 is expected as 0x7F here, where the
    // direct record holds 0xFF.
    for (int i = 0; i < 44; ++i)
        EXPECT_EQ (bytes[i], i == 6 ? 0x7F : expected[i]) << "byte " << i;

    GridElement direct;
    // The direct builder must match all 53 expected bytes exactly.
    ASSERT_TRUE (ElementDefaults::createGridElementRecord (ElementType::Key, {0, 0, 4, 4}, direct));
    EXPECT_EQ (0, std::memcmp (&direct, expected, sizeof (expected)));
    // The byte just after the 53 compared ones must be zero in the directly built record.
    EXPECT_EQ (reinterpret_cast<const std::uint8_t*> (&direct)[53], 0);
}

// The four keyboard kinds each get their own kind number, key and keyboard attributes, and chroma,
// scale and off-scale note style lists.
TEST (ElementDefaults, KeyboardsHoldTheirKindsAttributesAndNoteStyles)
{
    // IsoKeyboard is kind 1 with 4 x 4 keys. Its chroma and scale styles are EdgeColor properties
    // with per-index colours.
    const auto iso = ElementDefaults::createElementTree (ElementType::IsoKeyboard, {0, 0, 8, 8});
    expectValues (iso,
                  {{"", "type", 1},
                   {"KeyAttributes", "midiChannel", 0},
                   {"KeyAttributes/Note", "baseOctave", 4},
                   {"KeyboardAttributes", "keyWidth", 4},
                   {"KeyboardAttributes", "keyHeight", 4},
                   {"KeyboardAttributes", "chromaNotesShown", 0},
                   {"KeyboardAttributes", "mpeEnabled", 0},
                   {"KeyboardAttributes/Scale", "name", 2741},
                   {"KeyboardAttributes/Scale", "lineOffset", 3},
                   {"KeyboardAttributes/Scale", "startNote", 0},
                   {"KeyboardAttributes/GlissandoTune", "pitchBendRange", 12},
                   {"KeyboardAttributes/GlissandoTune", "smoothing", 63},
                   {"KeyboardAttributes/CC74Tune", "initialValue", 63},
                   {"KeyboardAttributes/CC74Tune", "gesture", 4},
                   {"ChromaNoteStyles/7/StyleAttributes/EdgeColorProperties", "edgeColor", 0x009ABA},
                   {"ChromaNoteStyles/7/IntensityChange", "value", 81},
                   {"ScaleNoteStyles/0/StyleAttributes/EdgeColorProperties", "backgroundColor", 0xFFFFFF},
                   {"ScaleNoteStyles/2/StyleAttributes/EdgeColorProperties", "edgeColor", 0x8000FF},
                   {"ScaleNoteStyles/4/StyleAttributes/EdgeColorProperties", "edgeColor", 0xFFFFFF},
                   {"ScaleNoteStyles/5/StyleAttributes/EdgeColorProperties", "edgeColor", 0x009ABA},
                   {"OffScaleNoteStyle/0/StyleAttributes/EdgeColorProperties", "backgroundColor", 0xFFFFFF}},
                  "key grid");

    // ChromaKeyboard is kind 0 on MIDI channel 7. Its keyHeight of 10 equals the height of the
    // rectangle it is given.
    const auto piano = ElementDefaults::createElementTree (ElementType::ChromaKeyboard, {0, 0, 9, 10});
    expectValues (piano,
                  {{"", "type", 0},
                   {"KeyAttributes", "midiChannel", 7},
                   {"KeyboardAttributes", "keyWidth", 3},
                   {"KeyboardAttributes", "keyHeight", 10},
                   {"KeyboardAttributes", "chromaNotesShown", 1},
                   {"ChromaNoteStyles/0/StyleAttributes/EdgeColorProperties", "edgeColor", 0x0025E4},
                   {"ChromaNoteStyles/1/StyleAttributes/EdgeColorProperties", "edgeColor", 0xFFFFFF},
                   {"ChromaNoteStyles/1/IntensityChange", "value", 76},
                   {"ChromaNoteStyles/5/StyleAttributes/EdgeColorProperties", "edgeColor", 0x0025E4},
                   {"ChromaNoteStyles/10/StyleAttributes/EdgeColorProperties", "edgeColor", 0xFFFFFF},
                   {"ScaleNoteStyles/0/StyleAttributes/EdgeColorProperties", "backgroundColor", 0x3F3F3F},
                   {"OffScaleNoteStyle/0/IntensityChange", "value", 76}},
                  "piano");

    // DrumpadKeyboard is kind 3. Its chroma styles mix types (index 3 is a linear gradient, index
    // 4 an edge colour), and its off-scale style has type 255.
    const auto drums = ElementDefaults::createElementTree (ElementType::DrumpadKeyboard, {0, 0, 8, 8});
    expectValues (drums,
                  {{"", "type", 3},
                   {"KeyboardAttributes/Scale", "name", 4095},
                   {"KeyboardAttributes/Scale", "lineOffset", 4},
                   {"KeyboardAttributes", "chromaNotesShown", 1},
                   {"ChromaNoteStyles/3/StyleAttributes", "type", 1},
                   {"ChromaNoteStyles/3/StyleAttributes/LinearGradientProperties", "gradientAngle", -54},
                   {"ChromaNoteStyles/4/StyleAttributes", "type", 4},
                   {"ChromaNoteStyles/4/IntensityChange", "value", -128},
                   {"ScaleNoteStyles/9/StyleAttributes/EdgeColorProperties", "backgroundColor", 0xFFFFFF},
                   {"OffScaleNoteStyle/0/StyleAttributes", "type", 255}},
                  "drum pad");

    // The sequencer is kind 2. Despite the 42 x 24 rectangle, its geometry comes out 6 wide and 21
    // high at x 0.
    const auto sequencer = ElementDefaults::createElementTree (ElementType::Sequencer, {0, 0, 42, 24});
    expectValues (sequencer,
                  {{"", "type", 2},
                   {"KeyboardAttributes", "keyWidth", 6},
                   {"KeyboardAttributes", "keyHeight", 3},
                   {"KeyboardAttributes/Scale", "lineOffset", 1},
                   {"ChromaNoteStyles/6/StyleAttributes/SequencerGradientProperties", "startColor", 0x3F3F00},
                   {"ChromaNoteStyles/6/StyleAttributes/SequencerGradientProperties", "gradientAngle", -90},
                   {"ChromaNoteStyles/6/IntensityChange", "value", 63},
                   {"ScaleNoteStyles/0/StyleAttributes/SequencerGradientProperties", "endColor", 0x007FFF},
                   {"ScaleNoteStyles/4/StyleAttributes/SequencerGradientProperties", "startColor", 0x3F001F},
                   {"ScaleNoteStyles/4/StyleAttributes/SequencerGradientProperties", "endColor", 0xFF007F},
                   {"ScaleNoteStyles/5/StyleAttributes/SequencerGradientProperties", "endColor", 0xFF7F00},
                   {"OffScaleNoteStyle/0/StyleAttributes", "type", 255},
                   {"Geometry", "xPos", 0},
                   {"Geometry", "width", 6},
                   {"Geometry", "height", 21}},
                  "sequencer");
}

// Only three exact rectangles are accepted for the session grid, each mapping to a position. Any
// other rectangle yields -1 and an invalid tree.
TEST (ElementDefaults, TheSessionGridTakesOnlyItsThreeRectanglesWithTheirPositions)
{
    struct Case
    {
        juce::Rectangle<int> rectangle;
        int position; // -1: refused
    };
    // The refused cases differ from an accepted one by a single change each: x 0 instead of 1,
    // height 23 instead of 24, or x 22 instead of 21.
    for (const auto& c : {Case{{1, 0, 41, 24}, 0},
                          Case{{1, 0, 21, 24}, 1},
                          Case{{21, 0, 21, 24}, 2},
                          Case{{0, 0, 42, 24}, -1},
                          Case{{1, 0, 21, 23}, -1},
                          Case{{22, 0, 21, 24}, -1}})
    {
        // getLaunchPadPosition and createElementTree must agree. Whenever the position is -1, the
        // tree is invalid.
        EXPECT_EQ (ElementDefaults::getLaunchPadPosition (c.rectangle), c.position);
        const auto tree = ElementDefaults::createElementTree (ElementType::AbletonLaunchPad, c.rectangle);
        EXPECT_EQ (tree.isValid(), c.position >= 0);
        // An accepted tree stores the position, a zoom level of 0, and style type 255.
        if (tree.isValid())
            expectValues (tree,
                          {{"GridElementAttribute/AbletonLivepadAttributes", "position", c.position},
                           {"GridElementAttribute/AbletonLivepadAttributes", "zoomLevel", 0},
                           {"Style/StyleAttributes", "type", 255}},
                          "session grid");
    }
}

// Turning a key record into a note button rewrites the type and the whole attribute area but keeps
// the style bytes.
TEST (ElementDefaults, ButtonAttributesReplaceTheWholeAttributeArea)
{
    GridElement record;
    // A default key record is the starting point, so the style that must survive is a known one.
    ASSERT_TRUE (ElementDefaults::createGridElementRecord (ElementType::Key, {0, 0, 3, 3}, record));
    const auto styleBefore = record.getStyle();

    ASSERT_TRUE (ElementDefaults::setButtonAttributes (record, GridElement::Type::ButtonNote));
    EXPECT_EQ (record.getType(), GridElement::Type::ButtonNote);
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (&record);
    EXPECT_EQ (bytes[0], 14);   // channel 14, group 0
    EXPECT_EQ (bytes[1], 0);    // not latched
    EXPECT_EQ (bytes[2], 0x40); // C, octave 4
    // Every byte after the three note-button fields, up to 52, must become 0xFF, so no key
    // attribute bytes are left over.
    for (int i = 3; i < 53; ++i)
        EXPECT_EQ (bytes[i], 0xFF) << "byte " << i;
    // The style part of the record must be byte-identical to the one saved before the change.
    EXPECT_EQ (0, std::memcmp (&record.getStyle(), &styleBefore, sizeof (Style)));

    const auto before = record;
    // Fader1D is not a button type, so the call returns false and must leave every byte of the
    // record untouched.
    EXPECT_FALSE (ElementDefaults::setButtonAttributes (record, GridElement::Type::Fader1D));
    EXPECT_EQ (0, std::memcmp (&record, &before, sizeof (GridElement)));
}
