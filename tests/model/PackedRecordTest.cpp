// Byte-level checks of the packed device records: every field lands on the bits the device reads, and setters
// keep the bits outside their field.
#include "model/Layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Builds a record from literal bytes; the list must hold exactly sizeof (Record) bytes, and a
// mismatch is reported as a non-fatal failure.
template<typename Record>
Record recordOf (std::initializer_list<std::uint8_t> bytes)
{
    EXPECT_EQ (bytes.size(), sizeof (Record));
    // Copies the list into a contiguous, modifiable buffer whose pointer fromBytes reads.
    std::vector<std::uint8_t> buffer (bytes);
    return packed::fromBytes<Record> (buffer.data());
}

// Turns the record's byte image into a vector so it can be indexed and compared with Bytes
// literals.
template<typename Record>
std::vector<std::uint8_t> bytesOf (const Record& record)
{
    const auto bytes = packed::toBytes (record);
    return {bytes.begin(), bytes.end()};
}

using Bytes = std::vector<std::uint8_t>;
} // namespace

TEST (PackedRecord, BitHelpersCutValuesAndKeepOtherBits)
{
    // The arguments are the byte, the field's lowest bit, its width and the value: writing 1 into
    // bits 3 and 4 of 0xFF clears only bit 4, giving 0xEF.
    EXPECT_EQ (packed::setBits (0xFF, 3, 2, 1), 0xEF);
    EXPECT_EQ (packed::setBits (0x00, 1, 7, 300), 0x58); // 300 & 0x7F = 44, shifted
    // Bits 0 and 1 of 0xFE are 10 in binary, which is 2.
    EXPECT_EQ (packed::getBits (0xFE, 0, 2), 2);
    EXPECT_EQ (packed::toSigned (0x80), -128);
    EXPECT_EQ (packed::toSigned (0x7F), 127);
    // -45 is stored in two's complement as 256 - 45 = 211 = 0xD3.
    EXPECT_EQ (packed::fromSigned (-45), 0xD3);
}

TEST (PackedRecord, GeometryOrientationUsesOnlyBitsZeroAndOne)
{
    // Byte 5 is 0xFE; its bits 0 and 1 read 2, and the six set bits above them are not part of the
    // orientation.
    auto geometry = recordOf<Geometry> ({1, 2, 3, 4, 5, 0xFE});
    EXPECT_EQ (geometry.getXPos(), 1);
    EXPECT_EQ (geometry.getYPos(), 2);
    EXPECT_EQ (geometry.getWidth(), 3);
    EXPECT_EQ (geometry.getHeight(), 4);
    EXPECT_EQ (geometry.getPriority(), 5);
    EXPECT_EQ (static_cast<int> (geometry.getOrientation()), 2);

    // filled with no argument gives all 0xFF bytes, so only the orientation bits change: 0xFF with
    // bits 0 and 1 set to 01 is 0xFD.
    auto filledGeometry = packed::filled<Geometry>();
    filledGeometry.setOrientation (static_cast<Geometry::Orientation> (1));
    EXPECT_EQ (bytesOf (filledGeometry), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD}));
}

TEST (PackedRecord, SessionControllerGridRectangles)
{
    using Attributes = GridElement::AbletonLaunchPadAttributes;
    // Each case refers to the static constant itself; its last two bytes are priority 0 and
    // orientation 0xFF, the same pair rectToGeometry writes.
    const struct
    {
        const Geometry& geometry;
        Bytes expected;
    } cases[] = {{Attributes::kFullGeometry, {1, 0, 41, 24, 0, 0xFF}},
                 {Attributes::kLeftGeometry, {1, 0, 21, 24, 0, 0xFF}},
                 {Attributes::kRightGeometry, {21, 0, 21, 24, 0, 0xFF}}};

    for (const auto& c : cases)
        EXPECT_EQ (bytesOf (c.geometry), c.expected);
}

TEST (PackedRecord, AnimationEventBits)
{
    // The expected values put the shape in bits 0–2, the colouring in bits 3–4 and the speed in
    // bits 5–6 of byte 0, with red, green and blue in bytes 1–3.
    auto event = recordOf<AnimationEvent> ({0xFF, 10, 20, 30});
    EXPECT_EQ (event.getShape(), AnimationEvent::Shape::Disabled);
    EXPECT_EQ (static_cast<int> (event.getColoring()), 3); // the field holds 3; the tree clamps it to 1
    EXPECT_EQ (event.getSpeed(), 3);
    EXPECT_EQ (event.getColor(), Color::fromRGB (10, 20, 30));

    event.setColoring (AnimationEvent::Coloring::Set);
    EXPECT_EQ (bytesOf (event)[0], 0xEF); // bit 7 kept

    auto zero = packed::filled<AnimationEvent> (0);
    zero.setShape (AnimationEvent::Shape::Halo);
    zero.setColoring (AnimationEvent::Coloring::Set);
    zero.setSpeed (2);
    zero.setColor (Color::fromInt (0x12345678)); // bits 24 and up dropped
    // Halo, Set and speed 2 on a zeroed byte give 0x4A, and the colour bytes take the low 24 bits,
    // 0x345678.
    EXPECT_EQ (bytesOf (zero), (Bytes{0x4A, 0x34, 0x56, 0x78}));

    // The expected bytes show three four-byte events in a row: slide speed 1 puts 0x20 into byte
    // 4, and the release Ripple shape puts 0x01 into byte 8.
    auto animations = packed::filled<Animations> (0);
    animations.getSlide().setSpeed (1);
    animations.getRelease().setShape (AnimationEvent::Shape::Ripple);
    EXPECT_EQ (bytesOf (animations), (Bytes{0, 0, 0, 0, 0x20, 0, 0, 0, 0x01, 0, 0, 0}));
}

TEST (PackedRecord, StyleSignedBytesVariantsAndType)
{
    // From all 0xFF, the expected bytes give the gradient layout: start colour 0–2, end colour
    // 3–5, signed angle 6, curve 7, bytes 8–12 untouched, intensity-change value 13 and time 14,
    // type 15.
    auto style = packed::filled<Style>();
    style.getIntensityChange().setValue (-2);
    style.getIntensityChange().setTime (7);
    style.setType (Style::Type::LinearGradient);

    // Properties are read out as a copy, edited and written back with setProperties; before that,
    // the angle byte still holds 0xFF, which reads signed as -1.
    auto gradient = style.getProperties<Style::LinearGradientProperties>();
    EXPECT_EQ (gradient.getGradientAngle(), -1); // 0xFF
    gradient.setStartColor (Color::fromRGB (1, 2, 3));
    gradient.setEndColor (Color::fromRGB (4, 5, 6));
    gradient.setGradientAngle (-45);
    gradient.setGradientCurve (9);
    style.setProperties (gradient);

    // -45 lands in byte 6 as 0xD3 and -2 in byte 13 as 0xFE, and LinearGradient is type byte 1.
    EXPECT_EQ (bytesOf (style), (Bytes{1, 2, 3, 4, 5, 6, 0xD3, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 7, 1}));
    EXPECT_EQ (style.getIntensityChange().getValue(), -2);

    auto angle = packed::filled<Style::GradientProperties>();
    // A 0x80 byte at offset 6 of the plain gradient record reads as -128, the lowest signed value.
    std::uint8_t raw[8] = {0, 0, 0, 0, 0, 0, 0x80, 0};
    angle = packed::fromBytes<Style::GradientProperties> (raw);
    EXPECT_EQ (angle.getGradientAngle(), -128);

    auto solid = packed::filled<Style>();
    auto solidProperties = solid.getProperties<Style::SolidColorProperties>();
    solidProperties.setColor (Color::fromRGB (7, 8, 9));
    solid.setProperties (solidProperties);
    solid.setType (Style::Type::SolidColor);
    const auto solidBytes = bytesOf (solid);
    EXPECT_EQ (solidBytes[0], 7);
    for (std::size_t i = 3; i < 15; ++i)
        EXPECT_EQ (solidBytes[i], 0xFF) << "byte " << i; // a solid colour writes only bytes 0-2
    // SolidColor is type byte 0.
    EXPECT_EQ (solidBytes[15], 0);

    auto fader = packed::filled<Style>();
    auto faderProperties = fader.getProperties<Style::Fader2DProperties>();
    faderProperties.setOffZoneIntensity (128);
    fader.setProperties (faderProperties);
    // The off-zone intensity is an unsigned byte at offset 9, so 128 stays 128.
    EXPECT_EQ (bytesOf (fader)[9], 128);
}

TEST (PackedRecord, ExpressionRecordBytes)
{
    // From 0xFF the filter reads 15, a four-bit field; setting Linear writes 1 into the high
    // nibble and keeps the low nibble, giving 0x1F.
    auto base = recordOf<CCAttributesBase> ({0xFF, 1, 2, 3, 4});
    EXPECT_EQ (base.getTracking(), CCAttributesBase::Tracking::None);
    EXPECT_EQ (static_cast<int> (base.getFilter()), 15);
    base.setFilter (CCAttributesBase::Filter::Linear);
    EXPECT_EQ (bytesOf (base), (Bytes{0x1F, 1, 2, 3, 4}));

    // Byte 5 holds the disabled flag in bit 0 and the controller in bits 1–7: all-0xFF reads as
    // disabled with controller 127, and enabled controller 3 is 3 << 1 = 0x06.
    auto pressure = packed::filled<CCPressure>();
    EXPECT_TRUE (pressure.isDisabled());
    EXPECT_EQ (pressure.getController(), 127);
    pressure.setDisabled (false);
    pressure.setController (3);
    EXPECT_EQ (bytesOf (pressure)[5], 0x06);

    auto relative = packed::filled<CCYRelative> (0);
    relative.setController (74);
    relative.setInitialValue (64);
    relative.getAttributes().setMaxValue (127);
    // Max value is byte 2, the controller sits in byte 5 shifted past bit 0, and the initial value
    // is byte 6.
    EXPECT_EQ (bytesOf (relative), (Bytes{0, 0, 127, 0, 0, 74 << 1, 64}));

    auto cc74 = packed::filled<CC74Tune>();
    cc74.setGesture (CC74Tune::Gesture::None);
    // The gesture takes bits 0–2 of byte 6: None leaves 0xFF, and Pressure writes 000, giving 0xF8
    // with the upper five bits kept.
    EXPECT_EQ (bytesOf (cc74)[6], 0xFF);
    cc74.setGesture (CC74Tune::Gesture::Pressure);
    EXPECT_EQ (bytesOf (cc74)[6], 0xF8);

    auto note = recordOf<Note> ({0xFF});
    EXPECT_EQ (static_cast<int> (note.getRoot()), 15);
    EXPECT_EQ (note.getBaseOctave(), 15);
    note.setRoot (static_cast<Note::Root> (11));
    note.setBaseOctave (10);
    // The root takes the low nibble and the base octave the high one, so root 11 and octave 10
    // make 0xAB.
    EXPECT_EQ (note.getByte(), 0xAB);

    auto velocity = packed::filled<VelocityTune> (0);
    velocity.setDisabled (true);
    velocity.setIntensity (200); // 7 bits hold 72
    // Disabled is bit 0 and intensity bits 1–7: 72 << 1 | 1 = 0x91.
    EXPECT_EQ (bytesOf (velocity)[0], 0x91);
    EXPECT_EQ (velocity.getIntensity(), 72);

    auto tune = packed::filled<PressureTune>();
    tune.setDisabled (false);
    tune.setTracking (PressureTune::Tracking::None);
    tune.setFilter (PressureTune::Filter::Linear);
    // From 0xFF the three setters together clear bits 0, 6 and 7 and keep bits 1–5, giving 0x3E.
    EXPECT_EQ (bytesOf (tune)[0], 0x3E);

    auto vibrato = recordOf<VibratoTune> ({0x05, 9, 8});
    // Bit 0 of 0x05 is set, so the record reads as disabled; intensity is byte 1.
    EXPECT_TRUE (vibrato.isDisabled());
    EXPECT_EQ (vibrato.getStyle(), VibratoTune::Style::FarQuadratic);
    EXPECT_EQ (vibrato.getIntensity(), 9);

    auto glissando = recordOf<GlissandoTune> ({0xFF, 0xFF, 0xFF});
    EXPECT_TRUE (glissando.isDisabled());
    EXPECT_TRUE (glissando.isYDisabled());
    // All-0xFF bytes read 7 for both filter and style, so each is a three-bit field.
    EXPECT_EQ (static_cast<int> (glissando.getFilter()), 7);
    EXPECT_EQ (static_cast<int> (glissando.getStyle()), 7);
    auto glissandoZero = packed::filled<GlissandoTune> (0);
    glissandoZero.setYDisabled (true);
    glissandoZero.setFilter (GlissandoTune::Filter::Linear);
    glissandoZero.setStyle (GlissandoTune::Style::NoteTrigger);
    // The pitch bend range fills byte 1 whole, while the flags, filter and style share byte 0 as
    // 0x46.
    glissandoZero.setPitchBendRange (48);
    EXPECT_EQ (bytesOf (glissandoZero), (Bytes{0x46, 48, 0}));
}

TEST (PackedRecord, ScaleMaskIsLowByteFirstAndByteTwoIsNeverWritten)
{
    auto scale = packed::filled<Scale>();
    // All-0xFF bytes give a 16-bit name of 0xFFFF, and a start note and line offset of 15 each.
    EXPECT_EQ (static_cast<int> (scale.getName()), 0xFFFF);
    EXPECT_EQ (scale.getStartNote(), 15);
    EXPECT_EQ (scale.getLineOffset(), 15);

    scale.setName (Scale::Name::Chromatic);
    scale.setStartNote (2);
    scale.setLineOffset (5);
    // Chromatic is written low byte first as FF 0F; start note 2 fills the low nibble and line
    // offset 5 the high nibble of byte 3, giving 0x52, while byte 2 keeps 0xFF.
    EXPECT_EQ (bytesOf (scale), (Bytes{0xFF, 0x0F, 0xFF, 0x52}));

    // 2741 is 0x0AB5, so byte 0 gets 0xB5 and byte 1 gets 0x0A.
    scale.setName (static_cast<Scale::Name> (2741));
    EXPECT_EQ (bytesOf (scale)[0], 0xB5);
    EXPECT_EQ (bytesOf (scale)[1], 0x0A);
}

TEST (PackedRecord, GridElementAttributeRecordsStartAtByteZeroAndKeepTheRest)
{
    auto element = packed::filled<GridElement>();
    auto button = element.getAttributes<GridElement::ButtonNoteAttributes>();
    button.setMidiChannel (17); // cut to 4 bits: 1
    button.setMidiGroup (2);
    button.setLatched (true);
    button.getNote().setByte (0x35);
    element.setAttributes (button);
    element.setType (GridElement::Type::ButtonNote);
    element.getGeometry().setXPos (40);
    element.getAnimations().getRelease().setSpeed (0);
    element.getStyle().setType (Style::Type::Disabled);

    // The bytes show the element layout: attributes from 0, type at 53 (ButtonNote is 10),
    // geometry from 54, animations from 60 so the release event starts at 68, and style from 72
    // with its type byte at 87 (Disabled is 255).
    const auto bytes = bytesOf (element);
    // Channel 1 fills the low nibble and group 2 the bits above it; latched sets byte 1, and the
    // note is byte 2.
    EXPECT_EQ (bytes[0], 0x21);
    EXPECT_EQ (bytes[1], 1);
    EXPECT_EQ (bytes[2], 0x35);
    // Button-note attributes cover only bytes 0–2, so bytes 3 to 52 keep their fill.
    for (std::size_t i = 3; i < 53; ++i)
        EXPECT_EQ (bytes[i], 0xFF) << "byte " << i;
    EXPECT_EQ (bytes[53], 10);
    EXPECT_EQ (bytes[54], 40);
    EXPECT_EQ (bytes[68], 0x9F); // release event byte 0: speed bits cleared
    EXPECT_EQ (bytes[87], 255);

    auto key = packed::filled<GridElement::KeyAttributes> (0);
    key.getCCYRelative().setInitialValue (99);
    key.getVibratoTune().setSmoothing (7);
    key.getCCPressure().setController (1);
    const auto keyBytes = bytesOf (key);
    // The CCPressure controller is byte 5 of its record, so 1 << 1 = 2 at byte 17 puts that record
    // at byte 12 of the key attributes.
    EXPECT_EQ (keyBytes[43], 99);
    EXPECT_EQ (keyBytes[11], 7);
    EXPECT_EQ (keyBytes[17], 2);

    auto programChange = packed::filled<GridElement::ButtonProgramChangeAttributes> (0);
    std::uint8_t raw[8] = {0, 0, 0, 0x81, 0, 0, 0, 0};
    // Byte 3 is 0x81: bit 0 marks BankLSB_A disabled, and 0x81 >> 1 = 64 is its value.
    programChange = packed::fromBytes<GridElement::ButtonProgramChangeAttributes> (raw);
    using Field = GridElement::ButtonProgramChangeAttributes::Field;
    EXPECT_TRUE (programChange.isDisabled (Field::BankLSB_A));
    EXPECT_EQ (programChange.getValue (Field::BankLSB_A), 64);
    programChange.setValue (Field::Program_B, 172); // 7 bits hold 44
    // Program_B is byte 7, its value shifted past the disabled bit.
    EXPECT_EQ (bytesOf (programChange)[7], 44 << 1);

    auto controlChange = packed::filled<GridElement::ButtonControlChangeAttributes> (0);
    using Controller = GridElement::ButtonControlChangeAttributes::Controller;
    controlChange.setController (Controller::B, 7);
    controlChange.setControllerDisabled (Controller::B, true);
    controlChange.setValue (Controller::B, 100);
    // Controller B uses byte 4 as 7 << 1 | 1 = 0x0F and byte 5 for its value.
    EXPECT_EQ (bytesOf (controlChange), (Bytes{0, 0, 0, 0, 0x0F, 100}));

    auto fader2D = packed::filled<GridElement::Fader2DAttributes> (0);
    fader2D.setInitialXValue (1);
    fader2D.setInitialYValue (2);
    fader2D.getCCPressure().setDisabled (true);
    const auto faderBytes = bytesOf (fader2D);
    // The disabled flag at byte 20 is bit 0 of the CCPressure controller byte, so that record
    // starts at 15, right after the initial values at 13 and 14.
    EXPECT_EQ (faderBytes[13], 1);
    EXPECT_EQ (faderBytes[14], 2);
    EXPECT_EQ (faderBytes[20], 1);
}

TEST (PackedRecord, KeyboardFieldsLieAtTheirOffsets)
{
    auto keyboard = packed::filled<Keyboard> (0);
    keyboard.setType (Keyboard::Type::Drumpad);
    keyboard.getGeometry().setWidth (21);
    keyboard.getAttributes().getScale().setName (Scale::Name::Chromatic);
    keyboard.getAttributes().setKeyHeight (8);
    keyboard.getAttributes().setChromaNotesShown (true);
    keyboard.getAttributes().setMPEMasterChannel (Keyboard::MPEMasterChannel::Channel16);
    keyboard.getChromaNoteStyles()[11].setType (Style::Type::Fader1D);
    keyboard.getScaleNoteStyles()[0].setType (Style::Type::EdgeColor);
    keyboard.getOffScaleNoteStyle().setType (Style::Type::Disabled);

    // Type 3 (Drumpad) is at 53 and geometry starts at 54, as in a grid element. The scale starts
    // at 72, key height is 77 and flags are 88. Twelve 16-byte chroma styles start at 96 and scale
    // styles at 288. The off-scale type byte at 479 ends the 480-byte record.
    const auto bytes = bytesOf (keyboard);
    EXPECT_EQ (bytes[53], 3);
    EXPECT_EQ (bytes[56], 21);
    EXPECT_EQ (bytes[72], 0xFF);
    EXPECT_EQ (bytes[73], 0x0F);
    EXPECT_EQ (bytes[77], 8);
    EXPECT_EQ (bytes[88], 0x0A);
    EXPECT_EQ (bytes[96 + 16 * 11 + 15], 10);
    EXPECT_EQ (bytes[288 + 15], 4);
    EXPECT_EQ (bytes[479], 255);
}

TEST (PackedRecord, VersionCommitText)
{
    auto version = packed::filled<Version>();
    version.setPrefix ('V');
    version.setMajor (1);
    version.setMinor (0);
    version.setPatch (10);
    version.setCommit ("abcde");
    // Prefix, major, minor and patch fill bytes 0–3 and the commit fills bytes 4–11; unused commit
    // bytes keep 0xFF.
    EXPECT_EQ (bytesOf (version), (Bytes{0x56, 1, 0, 10, 'a', 'b', 'c', 'd', 'e', 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ (version.getCommit(), "abcde");

    version.setCommit ("0123456789"); // only 8 bytes fit
    EXPECT_EQ (version.getCommit(), "01234567");

    // A text of 7 ASCII bytes then a two-byte character: the character does not fit and is not half written.
    auto accented = packed::filled<Version>();
    // Seven ASCII bytes plus the two-byte character make nine, one more than fits, so the
    // character is left out whole.
    accented.setCommit (juce::String::fromUTF8 ("abcdefg\xc3\xa9"));
    EXPECT_EQ (bytesOf (accented)[11], 0xFF);
    EXPECT_EQ (accented.getCommit(), "abcdefg");

    struct Case
    {
        Bytes commit;
        const char* expected;
    };
    // Decoding stops at the first 00 or FF byte or at the first malformed UTF-8 sequence, and
    // keeps only what came before it.
    const Case cases[] = {
        {{'a', 'b', 0, 'c', 'd', 'e', 'f', 'g'}, "ab"},                 // stops at 00
        {{'a', 0xFF, 'c', 'd', 'e', 'f', 'g', 'h'}, "a"},               // stops at FF
        {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xC3}, "abcdefg"},         // incomplete at the end
        {{'a', 0xC3, 'b', 'c', 'd', 'e', 'f', 'g'}, "a"},               // bad continuation
        {{0xC0, 0x80, 'c', 'd', 'e', 'f', 'g', 'h'}, ""},               // overlong form
        {{'x', 0xC3, 0xA9, 'y', 'z', 'z', 'z', 'z'}, "x\xc3\xa9yzzzz"}, // valid two-byte character
        {{0xF0, 0x9F, 0x8E, 0xB9, 'a', 'b', 'c', 'd'},
         "\xf0\x9f\x8e\xb9"
         "abcd"}, // valid four-byte character
    };
    for (const auto& c : cases)
    {
        // 86 is 'V', followed by version 1.0.2, so each case supplies only the eight commit bytes.
        Bytes raw{86, 1, 0, 2};
        raw.insert (raw.end(), c.commit.begin(), c.commit.end());
        const auto decoded = packed::fromBytes<Version> (raw.data());
        EXPECT_EQ (decoded.getCommit(), juce::String::fromUTF8 (c.expected));
    }
}

TEST (PackedRecord, LayoutHeaderIdAndArrays)
{
    auto layout = packed::filled<Layout>();
    layout.setUniqueID (0x0102030405060708ull);
    layout.setNumGridElements (Layout::Half::Main, 2);
    layout.setNumKeyboards (Layout::Half::Main, 1);
    layout.setNumGridElements (Layout::Half::Alt, 250);
    layout.setNumKeyboards (Layout::Half::Alt, 4);
    layout.getAttributes().setMainMidiFX (false);
    layout.getAttributes().setAltMidiFX (true);
    layout.getVersion().setPatch (10);
    layout.getKeyboards (Layout::Half::Main)[1].setType (Keyboard::Type::Iso);
    layout.getGridElements (Layout::Half::Main)[47].setType (GridElement::Type::Fader2D);
    layout.getKeyboards (Layout::Half::Alt)[3].setType (Keyboard::Type::Sequencer);
    layout.getGridElements (Layout::Half::Alt)[0].setType (GridElement::Type::Key);

    // The ID takes bytes 0–7, low byte first; the 12-byte version follows from byte 8, so patch
    // lands at byte 11.
    const auto bytes = bytesOf (layout);
    EXPECT_EQ (Bytes (bytes.begin(), bytes.begin() + 8), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ (layout.getUniqueID(), 0x0102030405060708ull);
    EXPECT_EQ (bytes[11], 10);
    // Bytes 20–23 hold the grid element and keyboard counts of the main half, then of the
    // alternate half; byte 24 is 0xFE because only main MIDI FX, bit 0, was cleared.
    EXPECT_EQ (Bytes (bytes.begin() + 20, bytes.begin() + 25), (Bytes{2, 1, 250, 4, 0xFE}));
    // Main keyboards start at 32 with a stride of 480, main grid elements at 1952 with a stride of
    // 88, alternate keyboards at 6176 and alternate grid elements at 8096, each with its type at
    // byte 53.
    EXPECT_EQ (bytes[32 + 480 + 53], 1);
    EXPECT_EQ (bytes[1952 + 88 * 47 + 53], 21);
    EXPECT_EQ (bytes[6176 + 480 * 3 + 53], 2);
    EXPECT_EQ (bytes[8096 + 53], 0);
    // The stored alternate count is 250, but the in-range count gives 48, the array length, since
    // 48 × 88 = 4224 = 6176 − 1952; a count of 4 keyboards already fits.
    EXPECT_EQ (layout.getNumGridElementsInRange (Layout::Half::Alt), 48);
    EXPECT_EQ (layout.getNumKeyboardsInRange (Layout::Half::Alt), 4);
}
