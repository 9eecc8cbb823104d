/*
 * Builds the data records, and value trees from them, for newly placed elements: grid elements
 * (faders, keys, buttons, launch pad, API zone) and keyboards (iso, chroma, drum pad, sequencer).
 * Each builder starts from a filled record and sets the type, geometry from the rectangle and
 * default animations. It then fills the kind's attributes and styles through the helpers in the
 * anonymous namespace. createElementTree tries the grid path first and the keyboard path second;
 * the two type mappings accept disjoint kinds. Default style records come from a byte table kept
 * in step with kDefaultStyleTypes.
 */
#include "editor/ElementDefaults.h"

#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"
#include "model/LayoutUtils.h"
#include "model/StyleInterface.h"

#include <cstring>

namespace
{
using Bytes16 = std::array<std::uint8_t, 16>;

/** The nine default style records as the device stores them, in the order of kDefaultStyleTypes. */
constexpr std::array<Bytes16, 9> kDefaultStyleBytes{{
    // solid colour
    {0xB7, 0x00, 0x63, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x05, 0x00},
    // linear gradient
    {0xFF, 0x00, 0x00, 0x48, 0x00, 0xFF, 0xCA, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x05, 0x01},
    // sequencer gradient
    {0xFF, 0x00, 0x00, 0x48, 0x00, 0xFF, 0xCA, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x05, 0x05},
    // rectangular gradient
    {0x1E, 0x03, 0x97, 0x00, 0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x05, 0x02},
    // circular gradient
    {0x1E, 0x03, 0x97, 0x00, 0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x05, 0x03},
    // edge colour
    {0xFF, 0x2A, 0xAA, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xB1, 0x0A, 0x04},
    // dual intensity
    {0x1E, 0x03, 0x97, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x1E},
    // dual colour
    {0x1E, 0x03, 0x97, 0x48, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x1F},
    // centre fill
    {0x1E, 0x03, 0x97, 0x48, 0x00, 0xFF, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x20},
}};

/** The attribute bytes of a new key on channel 0 with base octave 3; bytes 0 (channel and group) and 1 (the note)
    are replaced for other keys and keyboards. The last eight bytes of the 53-byte area are not used. */
constexpr std::array<std::uint8_t, GridElement::attributeAreaSize> kKeyAttributeBytes{
    0x00, 0x30, 0x7E, 0x7E, 0x1E, 0x00, 0xFF, 0x7F, 0xFF, 0x00, 0x7F, 0x7F, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x77,
    0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x79, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x7B, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x7D,
    0x3F, 0x0F, 0x00, 0x7F, 0x7F, 0x00, 0x7F, 0x3F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Cast straight to Scale::Name by setKeyboardAttributes; the iso, chroma and sequencer keyboards
// use it.
constexpr std::uint16_t kMajorScale = 2741;
// The drum pad's scale value.
constexpr std::uint16_t kChromaticScale = 4095;

// The single place where the integer colour literals below become Color values.
Color colorOf (std::uint32_t rgb) noexcept
{
    return Color::fromInt (rgb);
}

// Works for any controller type with getAttributes, setDisabled and setController. It gives the
// controller the range 0..127, intensity 127, no smoothing, no tracking and the exponential
// filter, then the enable flag and controller number. The faders use it for their absolute and
// pressure controllers.
template<typename Controller>
void setControllerBlock (Controller& controller, bool disabled, std::uint8_t number) noexcept
{
    auto& attributes = controller.getAttributes();
    attributes.setTracking (CCAttributesBase::Tracking::None);
    attributes.setFilter (CCAttributesBase::Filter::Exponential);
    attributes.setMinValue (0);
    attributes.setMaxValue (127);
    attributes.setIntensity (127);
    attributes.setSmoothing (0);
    controller.setDisabled (disabled);
    controller.setController (number);
}

// The common start of every built style: a filled record with the type and the intensity-change
// value and time set. Callers then add the type-specific properties.
Style makeStyle (Style::Type type, std::int8_t value, std::uint8_t time) noexcept
{
    auto style = packed::filled<Style>();
    style.setType (type);
    style.getIntensityChange().setValue (value);
    style.getIntensityChange().setTime (time);
    return style;
}

// Uses one colour for both edge and centre, with edge width 1; the three button kinds use it.
Style makeCenterFillStyle (std::uint32_t colour) noexcept
{
    auto style = makeStyle (Style::Type::ButtonCenterFill, 0, 0);
    auto properties = packed::filled<Style::ButtonCenterFillProperties>();
    properties.setEdgeColor (colorOf (colour));
    properties.setCenterColor (colorOf (colour));
    properties.setEdgeWidth (1);
    style.setProperties (properties);
    return style;
}

// The step style of sequencers: intensity change 63 over time 5, gradient angle -90 and curve 127
// between the two given colours.
Style makeSequencerGradientStyle (std::uint32_t start, std::uint32_t end) noexcept
{
    auto style = makeStyle (Style::Type::SequencerGradient, 63, 5);
    auto properties = packed::filled<Style::SequencerGradientProperties>();
    properties.setStartColor (colorOf (start));
    properties.setEndColor (colorOf (end));
    properties.setGradientAngle (-90);
    properties.setGradientCurve (127);
    style.setProperties (properties);
    return style;
}

// Starts from the disabled style, so a type without a default record comes back disabled, because
// getDefaultStyle leaves its result untouched on a miss.
Style defaultStyleOf (Style::Type type) noexcept
{
    Style style = ElementDefaults::createDisabledStyle();
    ElementDefaults::getDefaultStyle (type, style);
    return style;
}

// Copies the template, then puts the channel in the low nibble of byte 0 and the base octave in
// the high nibble of byte 1. Channel 7 with octave 4 gives 0x07 and 0x40, and a channel of 18 is
// masked to 2. All attributeAreaSize bytes go to record, so it must have room for them.
void writeKeyAttributeArea (void* record, std::uint8_t channel, std::uint8_t baseOctave) noexcept
{
    auto bytes = kKeyAttributeBytes;
    bytes[0] = channel & 0x0F;
    bytes[1] = static_cast<std::uint8_t> (((baseOctave & 0x0F) << 4));
    std::memcpy (record, bytes.data(), bytes.size());
}

// Fills the keyboard-wide attributes. Key size and the chroma-note flag come from the arguments,
// and the scale name is cast from the given integer with start note 0. MPE is off with master
// channel 1, glissando is on with pitch-bend range 12, and the CC74 tune is Y-relative, starts at
// 63 and uses the full range.
void setKeyboardAttributes (Keyboard::Attributes& attributes,
                            std::uint16_t scale,
                            std::uint8_t lineOffset,
                            std::uint8_t keyWidth,
                            std::uint8_t keyHeight,
                            bool chromaNotesShown) noexcept
{
    attributes.setKeyWidth (keyWidth);
    attributes.setKeyHeight (keyHeight);
    attributes.setOctaveFixed (false);
    attributes.setChromaNotesShown (chromaNotesShown);
    attributes.setMPEEnabled (false);
    attributes.setMPEMasterChannel (Keyboard::MPEMasterChannel::Channel1);

    auto& scaleRecord = attributes.getScale();
    // The integer is cast without any range check here.
    scaleRecord.setName (static_cast<Scale::Name> (scale));
    scaleRecord.setStartNote (0);
    scaleRecord.setLineOffset (lineOffset);

    auto& glissando = attributes.getGlissandoTune();
    glissando.setDisabled (false);
    glissando.setYDisabled (false);
    glissando.setFilter (static_cast<GlissandoTune::Filter> (0));
    glissando.setStyle (static_cast<GlissandoTune::Style> (0));
    glissando.setPitchBendRange (12);
    glissando.setSmoothing (63);

    auto& cc74 = attributes.getCC74Tune();
    cc74.setInitialValue (63);
    cc74.setGesture (CC74Tune::Gesture::YRelative);
    auto& base = cc74.getAttributes();
    base.setTracking (CCAttributesBase::Tracking::None);
    base.setFilter (CCAttributesBase::Filter::Exponential);
    base.setMinValue (0);
    base.setMaxValue (127);
    base.setIntensity (127);
    base.setSmoothing (0);
}

// Sets the chroma, scale and off-scale note styles per keyboard kind; a kind not listed keeps the
// styles the record already has.
void setNoteStyles (Keyboard& keyboard, ElementType type) noexcept
{
    auto& chroma = keyboard.getChromaNoteStyles();
    auto& scale = keyboard.getScaleNoteStyles();
    auto& offScale = keyboard.getOffScaleNoteStyle();

    switch ((int) type)
    {
        case (int) ElementType::IsoKeyboard:
        {
            // Every note starts with one shared edge-colour style. Scale steps 0, 2 and 4 then get
            // their own styles, and off-scale notes get a separate one.
            const auto plain = ElementDefaults::createEdgeColorStyle (0x009ABA, 0x000000, 81, 5);
            for (auto& style : chroma)
                style = plain;
            for (auto& style : scale)
                style = plain;
            scale[0] = ElementDefaults::createEdgeColorStyle (0x8000FF, 0xFFFFFF, 81, 5);
            scale[2] = ElementDefaults::createEdgeColorStyle (0x8000FF, 0x000000, 81, 5);
            scale[4] = ElementDefaults::createEdgeColorStyle (0xFFFFFF, 0x000000, 81, 5);
            offScale = ElementDefaults::createEdgeColorStyle (0x000000, 0xFFFFFF, 81, 5);
            break;
        }
        case (int) ElementType::ChromaKeyboard:
        {
            const auto white = ElementDefaults::createEdgeColorStyle (0x0025E4, 0x000000, 81, 5);
            const auto black = ElementDefaults::createEdgeColorStyle (0xFFFFFF, 0x000000, 76, 5);
            for (int note = 0; note < Keyboard::numChromaNoteStyles; ++note)
            {
                // Indexes 1, 3, 6, 8 and 10 take the black-key style and the rest take the white
                // one. Off-scale notes also take the black style, while scale step 0 gets its own.
                const bool isBlack = note == 1 || note == 3 || note == 6 || note == 8 || note == 10;
                chroma[note] = isBlack ? black : white;
            }
            for (auto& style : scale)
                style = white;
            scale[0] = ElementDefaults::createEdgeColorStyle (0x3F5BEA, 0x3F3F3F, 81, 5);
            offScale = black;
            break;
        }
        case (int) ElementType::DrumpadKeyboard:
        {
            // The linear-gradient record from the byte table, or the disabled style if the table
            // lacks that type.
            const auto gradient = defaultStyleOf (Style::Type::LinearGradient);
            const auto dark = ElementDefaults::createEdgeColorStyle (0x000000, 0xFFFFFF, -128, 5);
            for (int note = 0; note < Keyboard::numChromaNoteStyles; ++note)
            {
                // Six lit indexes take the gradient. The other indexes and every scale note take
                // the dark style, whose intensity value is -128.
                const bool lit = note == 0 || note == 3 || note == 5 || note == 6 || note == 9 || note == 10;
                chroma[note] = lit ? gradient : dark;
            }
            for (auto& style : scale)
                style = dark;
            offScale = ElementDefaults::createDisabledStyle();
            break;
        }
        case (int) ElementType::Sequencer:
        {
            // Every note gets one step gradient; scale steps 0 and 4 then get their own gradients.
            const auto step = makeSequencerGradientStyle (0x3F3F00, 0xFF7F00);
            for (auto& style : chroma)
                style = step;
            for (auto& style : scale)
                style = step;
            scale[0] = makeSequencerGradientStyle (0x001F3F, 0x007FFF);
            scale[4] = makeSequencerGradientStyle (0x3F001F, 0xFF007F);
            offScale = ElementDefaults::createDisabledStyle();
            break;
        }
        default:
            break;
    }
}
} // namespace

// A linear search of kDefaultStyleTypes, where the matching index picks the 16-byte record in
// kDefaultStyleBytes. The two arrays must stay in the same order. The result is untouched when the
// type is absent.
bool ElementDefaults::getDefaultStyle (Style::Type type, Style& result) noexcept
{
    for (std::size_t i = 0; i < kDefaultStyleTypes.size(); ++i)
    {
        if (kDefaultStyleTypes[i] == type)
        {
            result = packed::fromBytes<Style> (kDefaultStyleBytes[i].data());
            return true;
        }
    }
    return false;
}

// Returns an invalid tree when the type has no default record.
juce::ValueTree ElementDefaults::createDefaultStyleTree (Style::Type type)
{
    Style style;
    if (!getDefaultStyle (type, style))
        return {};
    return StyleInterface::createTreeFromDataStruct (style);
}

// Also the start of defaultStyleOf and the off-scale style of drum pads and sequencers.
Style ElementDefaults::createDisabledStyle() noexcept
{
    return packed::filled<Style>();
}

// The keyboard note styles are all built from this, with edge width 1 and the given
// intensity-change value and time.
Style ElementDefaults::createEdgeColorStyle (std::uint32_t edgeColor,
                                             std::uint32_t backgroundColor,
                                             std::int8_t value,
                                             std::uint8_t time) noexcept
{
    auto style = makeStyle (Style::Type::EdgeColor, value, time);
    auto properties = packed::filled<Style::EdgeColorProperties>();
    properties.setEdgeColor (colorOf (edgeColor));
    properties.setBackgroundColor (colorOf (backgroundColor));
    properties.setEdgeWidth (1);
    style.setProperties (properties);
    return style;
}

// Every new grid element and keyboard gets these animations.
Animations ElementDefaults::createDefaultAnimations() noexcept
{
    auto animations = packed::filled<Animations>();
    // The three events are reached through pointers, so one loop body sets all of them.
    for (auto* event : {&animations.getClick(), &animations.getSlide(), &animations.getRelease()})
    {
        event->setShape (AnimationEvent::Shape::Disabled);
        event->setColoring (static_cast<AnimationEvent::Coloring> (3));
        event->setColor (colorOf (0xFFFFFF));
        event->setSpeed (3);
    }
    return animations;
}

// Starts from zeroed bytes so nothing but the template reaches the parsed record. For channel 2
// and octave 5, bytes 0 and 1 become 0x02 and 0x50.
GridElement::KeyAttributes ElementDefaults::createKeyAttributes (std::uint8_t midiChannel,
                                                                 std::uint8_t baseOctave) noexcept
{
    std::array<std::uint8_t, GridElement::attributeAreaSize> bytes{};
    writeKeyAttributeArea (bytes.data(), midiChannel, baseOctave);
    return packed::fromBytes<GridElement::KeyAttributes> (bytes.data());
}

// Maps editor element kinds to grid-element record types. Keyboard kinds and any other value
// return false with result unchanged.
bool ElementDefaults::getGridElementType (ElementType type, GridElement::Type& result) noexcept
{
    switch ((int) type)
    {
        case (int) ElementType::Fader1D:
            result = GridElement::Type::Fader1D;
            return true;
        case (int) ElementType::Fader2D:
            result = GridElement::Type::Fader2D;
            return true;
        case (int) ElementType::Key:
            result = GridElement::Type::Key;
            return true;
        case (int) ElementType::ButtonNote:
            result = GridElement::Type::ButtonNote;
            return true;
        case (int) ElementType::ButtonControlChange:
            result = GridElement::Type::ButtonControlChange;
            return true;
        case (int) ElementType::ButtonProgramChange:
            result = GridElement::Type::ButtonProgramChange;
            return true;
        case (int) ElementType::AbletonLaunchPad:
            result = GridElement::Type::AbletonLaunchPad;
            return true;
        case (int) ElementType::APIZone:
            result = GridElement::Type::APIZone;
            return true;
        default:
            return false;
    }
}

// Maps the four keyboard kinds to keyboard record types; any other kind returns false with result
// unchanged.
bool ElementDefaults::getKeyboardType (ElementType type, Keyboard::Type& result) noexcept
{
    switch ((int) type)
    {
        case (int) ElementType::IsoKeyboard:
            result = Keyboard::Type::Iso;
            return true;
        case (int) ElementType::ChromaKeyboard:
            result = Keyboard::Type::Chroma;
            return true;
        case (int) ElementType::DrumpadKeyboard:
            result = Keyboard::Type::Drumpad;
            return true;
        case (int) ElementType::Sequencer:
            result = Keyboard::Type::Sequencer;
            return true;
        default:
            return false;
    }
}

// Compares the rectangle's geometry field by field with the three legal launch-pad geometries. It
// returns position 0, 1 or 2, or -1 when none matches, and createGridElementRecord then refuses
// the element.
int ElementDefaults::getLaunchPadPosition (juce::Rectangle<int> rectangle) noexcept
{
    using Attributes = GridElement::AbletonLaunchPadAttributes;
    const auto geometry = LayoutUtils::rectToGeometry (rectangle);
    const auto sameRectangle = [&geometry] (const Geometry& legal)
    {
        return geometry.getXPos() == legal.getXPos() && geometry.getYPos() == legal.getYPos() &&
               geometry.getWidth() == legal.getWidth() && geometry.getHeight() == legal.getHeight();
    };

    if (sameRectangle (Attributes::kFullGeometry))
        return 0;
    if (sameRectangle (Attributes::kLeftGeometry))
        return 1;
    if (sameRectangle (Attributes::kRightGeometry))
        return 2;
    return -1;
}

// Starts from an area of 0xFF bytes, parses it as the button's attribute struct, sets the fields
// and copies the struct back, so bytes past the struct stay 0xFF. Only the three button types are
// handled; any other returns false with record unchanged.
bool ElementDefaults::setButtonAttributes (GridElement& record, GridElement::Type type) noexcept
{
    std::array<std::uint8_t, GridElement::attributeAreaSize> area;
    area.fill (0xFF);

    switch ((int) type)
    {
        case (int) GridElement::Type::ButtonNote:
        {
            auto attributes = packed::fromBytes<GridElement::ButtonNoteAttributes> (area.data());
            attributes.setMidiChannel (14);
            attributes.setMidiGroup (0);
            attributes.setLatched (false);
            attributes.getNote().setRoot (static_cast<Note::Root> (0));
            attributes.getNote().setBaseOctave (4);
            // The edited struct overwrites the front of the area before the area goes into the
            // record.
            std::memcpy (area.data(), &attributes, sizeof (attributes));
            break;
        }
        case (int) GridElement::Type::ButtonControlChange:
        {
            using Controller = GridElement::ButtonControlChangeAttributes::Controller;
            auto attributes = packed::fromBytes<GridElement::ButtonControlChangeAttributes> (area.data());
            attributes.setMidiChannel (14);
            attributes.setMidiGroup (0);
            attributes.setLatched (false);
            // Both controllers start disabled on controller 63; A sends 127 and B sends 0.
            attributes.setControllerDisabled (Controller::A, true);
            attributes.setController (Controller::A, 63);
            attributes.setValue (Controller::A, 127);
            attributes.setControllerDisabled (Controller::B, true);
            attributes.setController (Controller::B, 63);
            attributes.setValue (Controller::B, 0);
            std::memcpy (area.data(), &attributes, sizeof (attributes));
            break;
        }
        case (int) GridElement::Type::ButtonProgramChange:
        {
            using Field = GridElement::ButtonProgramChangeAttributes::Field;
            auto attributes = packed::fromBytes<GridElement::ButtonProgramChangeAttributes> (area.data());
            attributes.setMidiChannel (14);
            attributes.setMidiGroup (0);
            attributes.setLatched (false);
            // The bank and program fields of set A start enabled at 0, and those of set B start
            // disabled.
            for (auto field : {Field::BankMSB_A, Field::BankLSB_A, Field::Program_A})
            {
                attributes.setDisabled (field, false);
                attributes.setValue (field, 0);
            }
            for (auto field : {Field::BankMSB_B, Field::BankLSB_B, Field::Program_B})
            {
                attributes.setDisabled (field, true);
                attributes.setValue (field, 0);
            }
            std::memcpy (area.data(), &attributes, sizeof (attributes));
            break;
        }
        default:
            return false;
    }

    // The type is written again after the attributes; for the caller here it equals the type
    // already set.
    record.setAttributes (area);
    record.setType (type);
    return true;
}

// Builds into a local record and writes result only on success, so a false return leaves result
// unchanged. It returns false for non-grid kinds and for a launch pad whose rectangle is not a
// legal position.
bool ElementDefaults::createGridElementRecord (ElementType type,
                                               juce::Rectangle<int> rectangle,
                                               GridElement& result) noexcept
{
    GridElement::Type elementType;
    if (!getGridElementType (type, elementType))
        return false;

    // Every type starts with the same shared fields, and the cases below replace the style and
    // attributes.
    auto record = packed::filled<GridElement>();
    record.setType (elementType);
    record.getGeometry() = LayoutUtils::rectToGeometry (rectangle);
    record.getAnimations() = createDefaultAnimations();
    record.getStyle() = createDisabledStyle();

    switch ((int) elementType)
    {
        case (int) GridElement::Type::Key:
            // Key template on channel 0 with base octave 3; the key takes the default edge-colour
            // style.
            writeKeyAttributeArea (&record, 0, 3);
            record.getStyle() = defaultStyleOf (Style::Type::EdgeColor);
            break;

        case (int) GridElement::Type::ButtonNote:
        case (int) GridElement::Type::ButtonControlChange:
        case (int) GridElement::Type::ButtonProgramChange:
        {
            // Its return value is not needed, since these three types are exactly the ones it
            // handles.
            setButtonAttributes (record, elementType);
            // Note buttons, control-change buttons and, by elimination, program-change buttons
            // each get their own centre-fill colour.
            const std::uint32_t colour = elementType == GridElement::Type::ButtonNote            ? 0xA90000
                                         : elementType == GridElement::Type::ButtonControlChange ? 0x74005F
                                                                                                 : 0x000890;
            record.getStyle() = makeCenterFillStyle (colour);
            break;
        }

        case (int) GridElement::Type::Fader1D:
        {
            auto attributes = packed::filled<GridElement::Fader1DAttributes>();
            attributes.setMidiChannel (0);
            attributes.setMidiGroup (0);
            attributes.setInitialYValue (127);
            // Y absolute is enabled on controller 36, and pressure starts disabled on 59.
            setControllerBlock (attributes.getCCYAbsolute(), false, 36);
            setControllerBlock (attributes.getCCPressure(), true, 59);
            record.setAttributes (attributes);

            auto style = makeStyle (Style::Type::Fader1D, 0, 0);
            auto properties = packed::filled<Style::Fader1DProperties>();
            properties.setBarColor (colorOf (0xFF007F));
            properties.setEdgeColor (colorOf (0xFFFFFF));
            properties.setBackgroundColor (colorOf (0x000000));
            style.setProperties (properties);
            record.getStyle() = style;
            break;
        }

        case (int) GridElement::Type::Fader2D:
        {
            auto attributes = packed::filled<GridElement::Fader2DAttributes>();
            attributes.setMidiChannel (0);
            attributes.setMidiGroup (0);
            attributes.setInitialXValue (63);
            attributes.setInitialYValue (63);
            // X and Y absolute are enabled on controllers 34 and 35, and pressure starts disabled
            // on 59.
            setControllerBlock (attributes.getCCXAbsolute(), false, 34);
            setControllerBlock (attributes.getCCYAbsolute(), false, 35);
            setControllerBlock (attributes.getCCPressure(), true, 59);
            record.setAttributes (attributes);

            auto style = makeStyle (Style::Type::Fader2D, 0, 0);
            auto properties = packed::filled<Style::Fader2DProperties>();
            properties.setBarColor (colorOf (0x3D43AF));
            properties.setEdgeColor (colorOf (0xFFFFFF));
            properties.setBackgroundColor (colorOf (0x000000));
            properties.setOffZoneIntensity (31);
            style.setProperties (properties);
            record.getStyle() = style;
            break;
        }

        case (int) GridElement::Type::AbletonLaunchPad:
        {
            // The full launch-pad geometry, for example, gives position 0; an unmatched rectangle
            // fails the whole build.
            const auto position = getLaunchPadPosition (rectangle);
            if (position < 0)
                return false;
            auto attributes = packed::filled<GridElement::AbletonLaunchPadAttributes>();
            attributes.setPosition (static_cast<GridElement::AbletonLaunchPadAttributes::Position> (position));
            attributes.setZoomLevel (GridElement::AbletonLaunchPadAttributes::ZoomLevel::Small);
            record.setAttributes (attributes);
            break;
        }

        case (int) GridElement::Type::APIZone:
        {
            // API zone with index 0, and zero fingers and data rate.
            auto attributes = packed::filled<GridElement::APIZoneAttributes>();
            attributes.setZoneIndex (0);
            attributes.setMaxNumFingers (0);
            attributes.setFingerDataRate (0);
            record.setAttributes (attributes);
            break;
        }
    }

    result = record;
    return true;
}

// Same shape as the grid builder: it returns false for non-keyboard kinds and writes result only
// at the end. Each kind gets its own channel, octave, scale, line offset and key size, then its
// note styles.
bool ElementDefaults::createKeyboardRecord (ElementType type, juce::Rectangle<int> rectangle, Keyboard& result) noexcept
{
    Keyboard::Type keyboardType;
    if (!getKeyboardType (type, keyboardType))
        return false;

    auto record = packed::filled<Keyboard>();
    record.setType (keyboardType);
    record.getGeometry() = LayoutUtils::rectToGeometry (rectangle);
    record.getAnimations() = createDefaultAnimations();

    auto& attributes = record.getAttributes();
    switch ((int) type)
    {
        case (int) ElementType::IsoKeyboard:
            // Iso: channel 0, octave 4, major scale, line offset 3 and 4 x 4 keys.
            writeKeyAttributeArea (&record, 0, 4);
            setKeyboardAttributes (attributes, kMajorScale, 3, 4, 4, false);
            break;
        case (int) ElementType::ChromaKeyboard:
            // Chroma: channel 7, key width 3 and a key height equal to the rectangle height with
            // only its low 8 bits kept, so 10 stays 10 and 260 becomes 4.
            writeKeyAttributeArea (&record, 7, 4);
            setKeyboardAttributes (
                attributes, kMajorScale, 3, 3, static_cast<std::uint8_t> (rectangle.getHeight() & 0xFF), true);
            break;
        case (int) ElementType::DrumpadKeyboard:
            writeKeyAttributeArea (&record, 0, 4);
            // Drum pad: chromatic scale, line offset 4, 4 x 4 keys and chroma notes shown.
            setKeyboardAttributes (attributes, kChromaticScale, 4, 4, 4, true);
            break;
        case (int) ElementType::Sequencer:
            writeKeyAttributeArea (&record, 0, 4);
            // Sequencer: line offset 1, with keys 6 wide and 3 high.
            setKeyboardAttributes (attributes, kMajorScale, 1, 6, 3, false);
            // Its component covers the whole pad whatever the node says.
            record.getGeometry() = kSequencerGeometry;
            break;
        // Not reached for the four kinds that getKeyboardType accepts.
        default:
            return false;
    }

    // The styles go into the same record after the attributes and geometry are set.
    setNoteStyles (record, type);
    result = record;
    return true;
}

// Grid kinds are tried first, then keyboards. The result is an empty tree when neither builder
// accepts the kind or the rectangle.
juce::ValueTree ElementDefaults::createElementTree (ElementType type, juce::Rectangle<int> rectangle)
{
    GridElement gridElement;
    if (createGridElementRecord (type, rectangle, gridElement))
        return GridElementInterface::createTreeFromDataStruct (gridElement);

    Keyboard keyboard;
    if (createKeyboardRecord (type, rectangle, keyboard))
        return KeyboardInterface::createTreeFromDataStruct (keyboard);

    return {};
}
