// Converters between the packed element records and their tree nodes: the byte-level fixtures, the decided
// clamps, and random in-range records of every element and keyboard type surviving the round trips.
#include "model/Layout.h"
#include "model/LayoutSchema.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// A short list is padded with 0xFF so that a failed size check still yields a whole record to
// test.
template<typename Record>
Record recordOf (Bytes bytes)
{
    EXPECT_EQ (bytes.size(), sizeof (Record));
    bytes.resize (sizeof (Record), 0xFF);
    return packed::fromBytes<Record> (bytes.data());
}

template<typename Record>
Bytes bytesOf (const Record& record)
{
    // Copies the record's packed bytes into a vector, so whole records and single bytes can be
    // compared with EXPECT_EQ.
    const auto bytes = packed::toBytes (record);
    return {bytes.begin(), bytes.end()};
}

/** Record -> node -> record, the record written into a buffer filled with 0xFF. */
template<typename Schema, typename Record>
Record throughTree (const Record& record)
{
    // Any byte the tree does not write keeps the 0xFF fill, which shows the tests what a
    // conversion leaves alone.
    auto result = packed::filled<Record>();
    Schema::createDataStruct (Schema::createTreeFromDataStruct (record), result);
    return result;
}

// Returns bytes in the half-open range [from, to).
template<typename Record>
Bytes slice (const Record& record, std::size_t from, std::size_t to)
{
    const auto bytes = bytesOf (record);
    return {bytes.begin() + static_cast<std::ptrdiff_t> (from), bytes.begin() + static_cast<std::ptrdiff_t> (to)};
}

juce::int64 intOf (const juce::ValueTree& node, const char* key)
{
    return static_cast<juce::int64> (node.getProperty (key));
}

// Every byte is random, so fields can hold values outside their range, which a first conversion
// has to clamp.
template<typename Record>
Record randomRecord (std::mt19937& random)
{
    Bytes bytes (sizeof (Record));
    for (auto& b : bytes)
        b = static_cast<std::uint8_t> (random());
    return packed::fromBytes<Record> (bytes.data());
}
} // namespace

TEST (ElementConverter, GeometryOrientationAndPosition)
{
    // Priority 5 comes from byte 4. Orientation 2 comes from the last byte, 0xFE.
    const auto tree = GeometryInterface::createTreeFromDataStruct (recordOf<Geometry> ({1, 2, 3, 4, 5, 0xFE}));
    EXPECT_EQ (intOf (tree, "orientation"), 2);
    EXPECT_EQ (intOf (tree, "priority"), 5);

    auto node = tree.createCopy();
    node.setProperty ("orientation", 1, nullptr);
    auto record = packed::filled<Geometry>();
    GeometryInterface::createDataStruct (node, record);
    // Setting orientation 1 changes only the last byte, from 0xFE to 0xFD. Bytes 0-4 come back as
    // they were read.
    EXPECT_EQ (bytesOf (record), (Bytes{1, 2, 3, 4, 5, 0xFD}));

    juce::UndoManager undo;
    undo.beginNewTransaction();
    GeometryInterface view (node);
    view.setPosition ({10, 300, 6, 7}, &undo); // y cut to its low 8 bits: 44
    EXPECT_EQ (view.getPosition(), juce::Rectangle<int> (10, 44, 6, 7));
    EXPECT_EQ (intOf (node, "priority"), 5);
    EXPECT_EQ (intOf (node, "orientation"), 1);
    // The undo restores the whole rectangle, because setPosition ran inside one transaction.
    undo.undo();
    EXPECT_EQ (view.getPosition(), juce::Rectangle<int> (1, 2, 3, 4));
}

TEST (ElementConverter, StyleTypesAndVariants)
{
    // A type number with no known properties is kept in the tree, but its properties child is
    // DisabledProperties.
    for (const int unknownType : {7, 200, 210})
    {
        auto style = packed::filled<Style> (0x11);
        style.setType (static_cast<Style::Type> (unknownType));
        style.getIntensityChange().setValue (-3);
        const auto tree = StyleInterface::createTreeFromDataStruct (style);
        const auto attributes = StyleInterface::getStyleAttributesTree (tree);
        EXPECT_EQ (intOf (attributes, "type"), unknownType);
        EXPECT_TRUE (StyleAttributesInterface::getStylePropertiesTree (attributes).hasType ("DisabledProperties"));

        // The target starts as zeros, so every 0xFF below was written by the conversion. Only the
        // intensity change (-3, written as 0xFD) and the source's byte 14 (0x11) come through.
        auto back = packed::filled<Style> (0);
        StyleInterface::createDataStruct (tree, back);
        EXPECT_EQ (
            bytesOf (back),
            (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD, 0x11, 0xFF}));
    }

    // A solid colour writes bytes 0-2 and 15 only.
    const auto solid = recordOf<Style> ({1, 2, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0});
    // The 9s in bytes 3-12 do not survive; they come back as throughTree's 0xFF fill.
    const auto solidBack = throughTree<StyleInterface> (solid);
    EXPECT_EQ (bytesOf (solidBack),
               (Bytes{1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0}));

    // The properties child decides the type, not the "type" property.
    auto attributes = StyleAttributesInterface::createTreeFromDataStruct (solid);
    // The "type" property still says solid, yet swapping the child for a linear gradient node
    // packs a linear gradient.
    attributes.removeAllChildren (nullptr);
    attributes.appendChild (testsupport::makeValidNode ("LinearGradientProperties"), nullptr);
    auto linear = packed::filled<Style>();
    StyleAttributesInterface::createDataStruct (attributes, linear);
    EXPECT_EQ (linear.getType(), Style::Type::LinearGradient);

    // Signed angle: a record's -128 clamps to -90, a tree's -45 is stored as 0xD3.
    auto gradient = recordOf<Style> ({0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    const auto gradientTree = StyleInterface::createTreeFromDataStruct (gradient);
    auto gradientProperties =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (gradientTree));
    EXPECT_EQ (intOf (gradientProperties, "gradientAngle"), -90);
    gradientProperties.setProperty ("gradientAngle", -45, nullptr);
    gradientProperties.setProperty ("startColor", static_cast<juce::int64> (0x7F102030), nullptr); // top bits dropped
    StyleInterface::createDataStruct (gradientTree, gradient);
    EXPECT_EQ (bytesOf (gradient)[6], 0xD3);
    // 0x7F102030 keeps only 0x10, 0x20 and 0x30, in bytes 0-2.
    EXPECT_EQ (slice (gradient, 0, 3), (Bytes{0x10, 0x20, 0x30}));

    // Without "StyleAttributes" (or with nothing at all) a style packs as disabled.
    auto disabled = packed::filled<Style> (0);
    // The node is a bare "Style" with no children at all.
    StyleInterface::createDataStruct (juce::ValueTree ("Style"), disabled);
    EXPECT_EQ (disabled.getType(), Style::Type::Disabled);
    EXPECT_EQ (bytesOf (disabled)[12], 0xFF);
    EXPECT_EQ (bytesOf (disabled)[13], 0);
}

TEST (ElementConverter, ColorBlendWithWhite)
{
    struct Case
    {
        const char* node;
        std::vector<std::pair<const char*, juce::var>> before;
        std::vector<std::pair<const char*, int>> after;
    };
    // Each colour channel blends halfway to white, rounding down: (0 + 255) / 2 = 127 = 0x7F, and
    // 255 stays 255. Non-colour properties such as offZoneIntensity are unchanged, and
    // DisabledProperties gains no properties.
    const Case cases[] = {
        {"SolidColorProperties", {{"color", 0x000000}}, {{"color", 0x7F7F7F}}},
        {"SolidColorProperties", {{"color", 0xFF0000}}, {{"color", 0xFF7F7F}}},
        {"SolidColorProperties", {}, {{"color", 0x7F7F7F}}}, // absent reads as black
        {"Fader2DProperties",
         {{"barColor", 0x00FF00}, {"edgeColor", 0x0000FF}, {"backgroundColor", 0}, {"offZoneIntensity", 9}},
         {{"barColor", 0x7FFF7F}, {"edgeColor", 0x7F7FFF}, {"backgroundColor", 0x7F7F7F}, {"offZoneIntensity", 9}}},
        {"DisabledProperties", {}, {}},
    };
    for (const auto& c : cases)
    {
        juce::ValueTree attributes ("StyleAttributes");
        juce::ValueTree properties (c.node);
        for (const auto& [key, value] : c.before)
            properties.setProperty (key, value, nullptr);
        attributes.appendChild (properties, nullptr);
        StyleAttributesInterface::setColorBlendWith (attributes, Color{255, 255, 255});
        for (const auto& [key, value] : c.after)
            EXPECT_EQ (intOf (properties, key), value) << c.node << " " << key;
        // Where no change is expected, the blend must not add any property either.
        if (c.after.empty())
        {
            EXPECT_EQ (properties.getNumProperties(), 0);
        }
    }
}

TEST (ElementConverter, AnimationEventBits)
{
    // A first byte of 0xFF reads as shape 7, coloring 1 and speed 3. Bytes 1-3 form the colour
    // 0x010203.
    auto event = recordOf<AnimationEvent> ({0xFF, 1, 2, 3});
    const auto tree = AnimationEventInterface::createTreeFromDataStruct (event);
    EXPECT_EQ (intOf (tree, "shape"), 7);
    EXPECT_EQ (intOf (tree, "coloring"), 1);
    EXPECT_EQ (intOf (tree, "speed"), 3);
    EXPECT_EQ (intOf (tree, "color"), 0x010203);
    // Written back over the 0xFF fill, the first byte is 0xEF, so bit 4 (0x10) is written cleared.
    EXPECT_EQ (bytesOf (throughTree<AnimationEventInterface> (event)), (Bytes{0xEF, 1, 2, 3}));

    // An "Animations" node without "AnimationSlide" writes zeros there, keeping bit 7 of byte 4.
    auto animations = packed::filled<Animations>();
    // Starting from an all-0xFF record makes it visible which bits the missing slide child clears.
    auto node = AnimationInterface::createTreeFromDataStruct (animations);
    node.removeChild (node.getChildWithName ("AnimationSlide"), nullptr);
    AnimationInterface::createDataStruct (node, animations);
    EXPECT_EQ (slice (animations, 4, 8), (Bytes{0x80, 0, 0, 0}));
}

TEST (ElementConverter, ExpressionRecordFixtures)
{
    const auto base =
        CCAttributesBaseInterface::createTreeFromDataStruct (recordOf<CCAttributesBase> ({0xFF, 0xFF, 0, 0, 0}));
    // Two 0xFF bytes give tracking 15 and filter 1. Zero bytes give maxValue 0 but minValue 127.
    EXPECT_EQ (intOf (base, "tracking"), 15);
    EXPECT_EQ (intOf (base, "filter"), 1);
    EXPECT_EQ (intOf (base, "maxValue"), 0);
    EXPECT_EQ (intOf (base, "minValue"), 127);
    // 0xFF in byte 0 comes back as 0x1F, so the top three bits of that byte are written cleared,
    // not taken from the fill.
    EXPECT_EQ (bytesOf (throughTree<CCAttributesBaseInterface> (recordOf<CCAttributesBase> ({0xFF, 0, 0, 0, 0})))[0],
               0x1F);

    const auto controller =
        CCPressureInterface::createTreeFromDataStruct (recordOf<CCPressure> ({0, 0, 0, 0, 0, 0xFF}));
    EXPECT_EQ (intOf (controller, "disabled"), 1);
    EXPECT_EQ (intOf (controller, "controller"), 127);
    auto controllerNode = controller.createCopy();
    // Disabled is set to 5 here, yet together with controller 2 the packed byte is 0x05, not a
    // wider value.
    controllerNode.setProperty ("disabled", 5, nullptr);
    controllerNode.setProperty ("controller", 2, nullptr);
    auto controllerRecord = packed::filled<CCPressure> (0);
    CCPressureInterface::createDataStruct (controllerNode, controllerRecord);
    EXPECT_EQ (bytesOf (controllerRecord)[5], 0x05);

    // Without its "CCAttributesBase" child a controller record writes zeros into bytes 0-4.
    auto relative = packed::filled<CCXRelative>();
    CCXRelativeInterface::createDataStruct (juce::ValueTree ("CCXRelative"), relative);
    EXPECT_EQ (bytesOf (relative), (Bytes{0, 0, 0, 0, 0, 0, 0}));

    // An all-0xFF scale reads as mask 4095 with start note 15 and line offset 15.
    const auto scale = ScaleInterface::createTreeFromDataStruct (packed::filled<Scale>());
    EXPECT_EQ (intOf (scale, "name"), 4095);
    EXPECT_EQ (intOf (scale, "startNote"), 15);
    EXPECT_EQ (intOf (scale, "lineOffset"), 15);
    auto scaleBack = recordOf<Scale> ({0, 0, 0x42, 0});
    ScaleInterface::createDataStruct (scale, scaleBack);
    // Byte 2 was 0x42 and is left alone. The mask 4095 fills bytes 0-1 as 0xFF, 0x0F, and the two
    // 15s fill byte 3.
    EXPECT_EQ (bytesOf (scaleBack), (Bytes{0xFF, 0x0F, 0x42, 0xFF}));
    // A zero mask reads back as 419, the JAPANESE mask and the smallest factory value.
    EXPECT_EQ (intOf (ScaleInterface::createTreeFromDataStruct (recordOf<Scale> ({0, 0, 0, 0})), "name"), 419);

    const auto note = NoteInterface::createTreeFromDataStruct (recordOf<Note> ({0xFF}));
    EXPECT_EQ (intOf (note, "root"), 11);
    EXPECT_EQ (intOf (note, "baseOctave"), 10);
    // 0xFF reads as root 11 and octave 10, both clamped. They pack back as 0xAB: the octave 0xA in
    // the high nibble and the root 0xB in the low nibble.
    EXPECT_EQ (bytesOf (throughTree<NoteInterface> (recordOf<Note> ({0xFF}))), (Bytes{0xAB}));

    const auto glissando =
        GlissandoTuneInterface::createTreeFromDataStruct (recordOf<GlissandoTune> ({0xFF, 0xFF, 0xFF}));
    // All-0xFF bytes give these clamped values: style 2, pitch-bend range 48 and smoothing 254.
    const std::pair<const char*, int> glissandoValues[] = {
        {"disabled", 1}, {"yDisabled", 1}, {"filter", 1}, {"style", 2}, {"pitchBendRange", 48}, {"smoothing", 254}};
    for (const auto& [key, value] : glissandoValues)
        EXPECT_EQ (intOf (glissando, key), value) << key;

    juce::ValueTree pressure ("PressureTune");
    pressure.setProperty ("disabled", 0, nullptr);
    pressure.setProperty ("tracking", 15, nullptr);
    pressure.setProperty ("filter", 1, nullptr);
    auto pressureRecord = packed::filled<PressureTune>();
    PressureTuneInterface::createDataStruct (pressure, pressureRecord);
    EXPECT_EQ (bytesOf (pressureRecord)[0], 0x3E);

    juce::ValueTree cc74 ("CC74Tune");
    // Gesture 7 gives 0xFF and gesture 0 gives 0xF8. The gesture therefore uses the low three bits
    // of byte 6, and the other bits keep the fill.
    for (const auto& [gesture, expected] : {std::pair<int, int>{7, 0xFF}, std::pair<int, int>{0, 0xF8}})
    {
        cc74.setProperty ("gesture", gesture, nullptr);
        auto record = packed::filled<CC74Tune>();
        CC74TuneInterface::createDataStruct (cc74, record);
        EXPECT_EQ (bytesOf (record)[6], expected);
    }
}

TEST (ElementConverter, FieldsNarrowerThanTheirDescriptorsPackClamped)
{
    // Decided: start note, line offset and the velocity and lift intensities pack as their field's largest value
    // rather than wrapping (100 would wrap to 4, 24 to 8, 200 to 72).
    struct Case
    {
        int startNote, lineOffset, expectedByte3;
    };
    // In each expected byte the line offset is the high nibble and the start note the low one. {7,
    // 3} gives 0x37. {16, 0} clamps the start note to 15 and gives 0x0F.
    for (const auto& c : {Case{100, 24, 0xFF}, Case{15, 15, 0xFF}, Case{7, 3, 0x37}, Case{16, 0, 0x0F}})
    {
        juce::ValueTree scale ("Scale");
        scale.setProperty ("name", 2741, nullptr);
        scale.setProperty ("startNote", c.startNote, nullptr);
        scale.setProperty ("lineOffset", c.lineOffset, nullptr);
        auto record = packed::filled<Scale>();
        ScaleInterface::createDataStruct (scale, record);
        EXPECT_EQ (bytesOf (record)[3], c.expectedByte3) << c.startNote << " " << c.lineOffset;
    }

    // An intensity of 200 packs as 127, the field's largest value. Values up to 127 pack
    // unchanged, and the record is never marked disabled.
    for (const auto& [intensity, expected] :
         {std::pair<int, int>{200, 127}, std::pair<int, int>{127, 127}, std::pair<int, int>{5, 5}})
    {
        juce::ValueTree velocity ("VelocityTune");
        velocity.setProperty ("intensity", intensity, nullptr);
        auto record = packed::filled<VelocityTune>();
        VelocityTuneInterface::createDataStruct (velocity, record);
        EXPECT_EQ (record.getIntensity(), expected);
        EXPECT_FALSE (record.isDisabled());

        juce::ValueTree lift ("LiftTune");
        // A string property, as read back from a file, packs the same as the integer.
        lift.setProperty ("intensity", juce::String (intensity), nullptr); // as read from a file
        auto liftRecord = packed::filled<LiftTune>();
        LiftTuneInterface::createDataStruct (lift, liftRecord);
        EXPECT_EQ (liftRecord.getIntensity(), expected);
    }
}

TEST (ElementConverter, AttributeRecordFixtures)
{
    const auto zone =
        APIZoneAttributesInterface::createTreeFromDataStruct (recordOf<GridElement::APIZoneAttributes> ({5, 3, 0x28}));
    EXPECT_EQ (intOf (zone, "zoneIndex"), 5);
    EXPECT_EQ (intOf (zone, "maxNumFingers"), 3);
    EXPECT_EQ (intOf (zone, "fingerDataRate"), 40);
    // The three bytes 5, 3 and 0x28 make a full round trip unchanged.
    EXPECT_EQ (
        bytesOf (throughTree<APIZoneAttributesInterface> (recordOf<GridElement::APIZoneAttributes> ({5, 3, 0x28}))),
        (Bytes{5, 3, 0x28}));
    const auto fullZone =
        APIZoneAttributesInterface::createTreeFromDataStruct (packed::filled<GridElement::APIZoneAttributes>());
    // From 0xFF, the zone index and finger count clamp to 127 and 10, while the data rate keeps
    // the whole byte, 255.
    EXPECT_EQ (intOf (fullZone, "zoneIndex"), 127);
    EXPECT_EQ (intOf (fullZone, "maxNumFingers"), 10);
    EXPECT_EQ (intOf (fullZone, "fingerDataRate"), 255);

    const auto program = ButtonProgramChangeAttributesInterface::createTreeFromDataStruct (
        recordOf<GridElement::ButtonProgramChangeAttributes> ({0, 0, 0, 0x81, 0, 0, 0, 0}));
    // Byte 3, 0x81, splits into a disabled flag of 1 and a bank LSB of 64.
    EXPECT_EQ (intOf (program, "bankLSB_A_disabled"), 1);
    EXPECT_EQ (intOf (program, "bankLSB_A"), 64);

    const auto button = recordOf<GridElement::ButtonNoteAttributes> ({0x21, 0x05, 0x35});
    EXPECT_EQ (intOf (ButtonNoteAttributesInterface::createTreeFromDataStruct (button), "latched"), 1);
    // Byte 1, 0x05, comes back as 0x01: only the latched bit of that byte is carried. Bytes 0 and
    // 2 are unchanged.
    EXPECT_EQ (bytesOf (throughTree<ButtonNoteAttributesInterface> (button)), (Bytes{0x21, 0x01, 0x35}));

    // Out-of-range tree values are cut to the field, not clamped.
    juce::ValueTree control ("ButtonControlChangeAttributes");
    control.setProperty ("midiChannel", 17, nullptr);
    control.setProperty ("controller_A", 300, nullptr);
    auto controlRecord = packed::filled<GridElement::ButtonControlChangeAttributes>();
    ButtonControlChangeAttributesInterface::createDataStruct (control, controlRecord);
    // Cut to the field's low bits: channel 17 becomes 1 and controller 300 becomes 44, which is
    // 300 - 256.
    EXPECT_EQ (controlRecord.getMidiChannel(), 1);
    EXPECT_EQ (controlRecord.getController (GridElement::ButtonControlChangeAttributes::Controller::A), 44);

    // The initial x level lives under "initialXvalue"; "initialXValue" is not read.
    juce::ValueTree fader ("Fader2DAttributes");
    fader.setProperty ("initialXValue", 99, nullptr);
    auto faderRecord = packed::filled<GridElement::Fader2DAttributes>();
    Fader2DAttributesInterface::createDataStruct (fader, faderRecord);
    // The record was filled with 0xFF, so an absent key writes 0; it does not leave the fill.
    EXPECT_EQ (faderRecord.getInitialXValue(), 0);
    fader.setProperty ("initialXvalue", 99, nullptr);
    Fader2DAttributesInterface::createDataStruct (fader, faderRecord);
    EXPECT_EQ (faderRecord.getInitialXValue(), 99);
}

TEST (ElementConverter, GridElementChildrenAnyOrderAndMismatchedAttributes)
{
    auto element = testsupport::makeGridElementTree (GridElement::Type::Fader1D, Style::Type::CircularGradient);
    auto expected = packed::filled<GridElement>();
    GridElementInterface::createDataStruct (element, expected);

    auto reversed = element.createCopy();
    // Each pass moves the last child to index i, which reverses the children. Packing reads the
    // children by name, so the bytes must match.
    for (int i = 0; i < reversed.getNumChildren(); ++i)
        reversed.moveChild (reversed.getNumChildren() - 1, i, nullptr);
    auto fromReversed = packed::filled<GridElement>();
    GridElementInterface::createDataStruct (reversed, fromReversed);
    EXPECT_TRUE (packed::sameBytes (expected, fromReversed));

    const auto back = GridElementInterface::createTreeFromDataStruct (expected);
    // Unpacking always produces the children in this order, whatever order the source node had.
    const char* order[] = {"Style", "Animations", "Geometry", "GridElementAttribute"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (back.getChild (i).hasType (order[i]));

    // "type" 10 with a "KeyAttributes" child writes a note button from an empty node.
    juce::ValueTree attribute ("GridElementAttribute");
    attribute.setProperty ("type", 10, nullptr);
    attribute.appendChild (testsupport::makeValidNode ("KeyAttributes"), nullptr);
    auto mismatched = packed::filled<GridElement>();
    GridElementAttributeInterface::createDataStruct (attribute, mismatched);
    // The attribute's empty node packs zeros into bytes 0-2, and byte 3 keeps the fill.
    EXPECT_EQ (slice (mismatched, 0, 4), (Bytes{0, 0, 0, 0xFF}));

    // A type that selects no attribute record writes byte 53 only and builds no child.
    attribute.setProperty ("type", 77, nullptr);
    auto unknown = packed::filled<GridElement>();
    GridElementAttributeInterface::createDataStruct (attribute, unknown);
    EXPECT_EQ (bytesOf (unknown)[53], 77);
    EXPECT_EQ (bytesOf (unknown)[0], 0xFF);
    const auto unknownTree = GridElementAttributeInterface::createTreeFromDataStruct (unknown);
    EXPECT_EQ (intOf (unknownTree, "type"), 77);
    EXPECT_EQ (unknownTree.getNumChildren(), 0);
    // An all-0xFF element reads its type as 200, not 255. The unknown 77 above, by contrast, is
    // kept as it is.
    EXPECT_EQ (intOf (GridElementAttributeInterface::createTreeFromDataStruct (packed::filled<GridElement>()), "type"),
               200);
}

TEST (ElementConverter, KeyboardStylesAndGetters)
{
    auto keyboard = testsupport::makeKeyboardTree (Keyboard::Type::Iso);
    auto chroma = keyboard.getChildWithName ("ChromaNoteStyles");
    // Removing the last chroma style leaves eleven. The missing one packs as disabled, with byte
    // 13 zero, while style 10 is still packed.
    chroma.removeChild (11, nullptr);
    auto record = packed::filled<Keyboard> (0);
    KeyboardInterface::createDataStruct (keyboard, record);
    EXPECT_EQ (record.getChromaNoteStyles()[11].getType(), Style::Type::Disabled);
    EXPECT_EQ (bytesOf (record.getChromaNoteStyles()[11])[13], 0);
    EXPECT_NE (record.getChromaNoteStyles()[10].getType(), Style::Type::Disabled);

    EXPECT_EQ (KeyboardInterface::getTreeChromaNoteStyles (keyboard, 3), chroma.getChild (3));
    // Index 11 no longer exists, so the getter returns an invalid tree.
    EXPECT_FALSE (KeyboardInterface::getTreeChromaNoteStyles (keyboard, 11).isValid());
    EXPECT_EQ (KeyboardInterface::getTreeScaleNoteStyles (keyboard, 10),
               keyboard.getChildWithName ("ScaleNoteStyles").getChild (10));
    EXPECT_TRUE (KeyboardInterface::getTreeOffScaleNoteStyle (keyboard).hasType ("Style"));

    // Reserved bytes of a keyboard come back as the caller's fill.
    const auto bytes = bytesOf (throughTree<KeyboardInterface> (record));
    for (std::size_t i = 44; i < 53; ++i)
        EXPECT_EQ (bytes[i], 0xFF) << i;
    for (std::size_t i = 89; i < 96; ++i)
        EXPECT_EQ (bytes[i], 0xFF) << i;
    // Only the high nibble of byte 88 is reserved; the low nibble is checked elsewhere.
    EXPECT_EQ (bytes[88] & 0xF0, 0xF0);

    // A keyboard type outside 0..3 is copied into the record and clamped to 0..4 in the tree.
    record.setType (static_cast<Keyboard::Type> (9));
    // Type 9 reads back as 4 in the tree, the top of the clamped range.
    EXPECT_EQ (intOf (KeyboardInterface::createTreeFromDataStruct (record), "type"), 4);
}

TEST (ElementConverter, RandomInRangeRecordsSurviveRoundTrips)
{
    // A fixed seed makes every run the same, and it is printed so that a failure can be
    // reproduced.
    std::mt19937 random (4u);
    std::printf ("ElementConverter round trip seed 4\n");
    const auto& elementTypes = testsupport::allGridElementTypes;
    const auto& styleTypes = testsupport::allStyleTypes;

    for (int round = 0; round < 40; ++round)
    {
        for (const auto type : elementTypes)
        {
            // A random record, made in range by one conversion (which clamps), must then be stable.
            auto raw = randomRecord<GridElement> (random);
            raw.setType (type);
            // The style type is picked from the first twelve entries of the style type list.
            raw.getStyle().setType (styleTypes[random() % 12]);
            auto inRange = packed::filled<GridElement>();
            // This first conversion clamps the random fields. The result is the reference that
            // later passes must reproduce byte for byte.
            GridElementInterface::createDataStruct (GridElementInterface::createTreeFromDataStruct (raw), inRange);

            const auto tree = GridElementInterface::createTreeFromDataStruct (inRange);
            EXPECT_TRUE (GridElementInterface::checkTreeValid (tree)) << static_cast<int> (type);
            auto again = packed::filled<GridElement>();
            GridElementInterface::createDataStruct (tree, again);
            EXPECT_TRUE (packed::sameBytes (inRange, again)) << static_cast<int> (type);

            auto fromText = packed::filled<GridElement>();
            // Writing the tree to XML and reading it back turns the properties into text. It must
            // still pack to the same bytes.
            GridElementInterface::createDataStruct (testsupport::roundTripThroughXml (tree), fromText);
            EXPECT_TRUE (packed::sameBytes (inRange, fromText)) << static_cast<int> (type);

            // Fields whose range covers the whole field are never changed by the first conversion.
            const auto rawGeometry = bytesOf (raw.getGeometry());
            const auto keptGeometry = bytesOf (inRange.getGeometry());
            EXPECT_EQ (Bytes (rawGeometry.begin(), rawGeometry.begin() + 5),
                       Bytes (keptGeometry.begin(), keptGeometry.begin() + 5));
            // Only the low two bits of byte 5, the orientation, are compared. The other bits of
            // that byte are not covered by this check.
            EXPECT_EQ (rawGeometry[5] & 3, keptGeometry[5] & 3);
            EXPECT_EQ (raw.getAnimations().getSlide().getColor(), inRange.getAnimations().getSlide().getColor());
        }

        // Only types 0-3 are tried, because a type outside that range does not round-trip: it is
        // clamped in the tree.
        for (const int type : {0, 1, 2, 3})
        {
            auto raw = randomRecord<Keyboard> (random);
            raw.setType (static_cast<Keyboard::Type> (type));
            auto inRange = packed::filled<Keyboard>();
            KeyboardInterface::createDataStruct (KeyboardInterface::createTreeFromDataStruct (raw), inRange);

            const auto tree = KeyboardInterface::createTreeFromDataStruct (inRange);
            EXPECT_TRUE (KeyboardInterface::checkTreeValid (tree)) << type;
            auto again = packed::filled<Keyboard>();
            KeyboardInterface::createDataStruct (tree, again);
            EXPECT_TRUE (packed::sameBytes (inRange, again)) << type;

            auto fromText = packed::filled<Keyboard>();
            KeyboardInterface::createDataStruct (testsupport::roundTripThroughXml (tree), fromText);
            EXPECT_TRUE (packed::sameBytes (inRange, fromText)) << type;
        }
    }
}
