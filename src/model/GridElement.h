/*
 * Lays out a grid element byte for byte as the device stores it, so a whole element can be copied
 * as raw memory. The first 53 bytes hold one of eight attribute records, chosen by the type byte
 * that follows them. The outer struct does not know which record is present, so callers read the
 * type first and then use getAttributes or setAttributes with the matching record. Each record
 * wraps its bytes in getters and setters that pack channel, group, flags and numbers into shared
 * bytes. Each also has a private checkLayout whose static asserts pin its size and member offsets.
 */
#pragma once

#include "model/Animations.h"
#include "model/CCPressure.h"
#include "model/CCXAbsolute.h"
#include "model/CCXRelative.h"
#include "model/CCYAbsolute.h"
#include "model/CCYRelative.h"
#include "model/Geometry.h"
#include "model/LiftTune.h"
#include "model/Note.h"
#include "model/PressureTune.h"
#include "model/Style.h"
#include "model/VelocityTune.h"
#include "model/VibratoTune.h"

/** One element of the grid (key, button, fader, session-controller grid or API zone), as the device stores it
    (88 bytes): the attribute record of its type in the 53-byte attribute area, the type, then geometry,
    animations and style. */
struct GridElement
{
    // Enumerator values are the raw type byte: 0 for keys, 10-12 for buttons, 20-21 for faders,
    // then 100 and 200, so most of the 256 byte values name no type.
    enum class Type : std::uint8_t
    {
        Key = 0,
        ButtonNote = 10,
        ButtonControlChange = 11,
        ButtonProgramChange = 12,
        Fader1D = 20,
        Fader2D = 21,
        AbletonLaunchPad = 100,
        APIZone = 200
    };

    /** A channel byte: MIDI channel in bits 0-3, MIDI group in bits 4-7. */
    struct ChannelByte
    {
        // Example: byte 0x35 gives channel 5 and group 3.
        static std::uint8_t getChannel (std::uint8_t byte) noexcept { return packed::getBits (byte, 0, 4); }
        static std::uint8_t getGroup (std::uint8_t byte) noexcept { return packed::getBits (byte, 4, 4); }
        // Returns a new byte rather than changing one in place, and only the low four bits change:
        // withChannel (0x35, 9) gives 0x39, keeping group 3.
        static std::uint8_t withChannel (std::uint8_t byte, std::uint8_t channel) noexcept
        {
            return packed::setBits (byte, 0, 4, channel);
        }
        static std::uint8_t withGroup (std::uint8_t byte, std::uint8_t group) noexcept
        {
            return packed::setBits (byte, 4, 4, group);
        }
    };

    /** Single 3D key (44 bytes); also bytes 0-43 of every keyboard. */
    struct KeyAttributes
    {
        // The channel and group share one byte, so each setter below rebuilds the whole byte and
        // keeps the other half.
        std::uint8_t getMidiChannel() const noexcept { return ChannelByte::getChannel (channel); }
        std::uint8_t getMidiGroup() const noexcept { return ChannelByte::getGroup (channel); }
        void setMidiChannel (std::uint8_t newChannel) noexcept
        {
            channel = ChannelByte::withChannel (channel, newChannel);
        }
        void setMidiGroup (std::uint8_t newGroup) noexcept { channel = ChannelByte::withGroup (channel, newGroup); }

        // Each non-const getter returns a reference into this record value, which is a copy taken
        // by getAttributes, so edits reach the element only when the record is passed to
        // setAttributes.
        Note& getNote() noexcept { return note; }
        const Note& getNote() const noexcept { return note; }
        VelocityTune& getVelocityTune() noexcept { return velocityTune; }
        const VelocityTune& getVelocityTune() const noexcept { return velocityTune; }
        LiftTune& getLiftTune() noexcept { return liftTune; }
        const LiftTune& getLiftTune() const noexcept { return liftTune; }
        PressureTune& getPressureTune() noexcept { return pressureTune; }
        const PressureTune& getPressureTune() const noexcept { return pressureTune; }
        VibratoTune& getVibratoTune() noexcept { return vibratoTune; }
        const VibratoTune& getVibratoTune() const noexcept { return vibratoTune; }
        CCPressure& getCCPressure() noexcept { return ccPressure; }
        const CCPressure& getCCPressure() const noexcept { return ccPressure; }
        CCXAbsolute& getCCXAbsolute() noexcept { return ccXAbsolute; }
        const CCXAbsolute& getCCXAbsolute() const noexcept { return ccXAbsolute; }
        CCYAbsolute& getCCYAbsolute() noexcept { return ccYAbsolute; }
        const CCYAbsolute& getCCYAbsolute() const noexcept { return ccYAbsolute; }
        CCXRelative& getCCXRelative() noexcept { return ccXRelative; }
        const CCXRelative& getCCXRelative() const noexcept { return ccXRelative; }
        CCYRelative& getCCYRelative() noexcept { return ccYRelative; }
        const CCYRelative& getCCYRelative() const noexcept { return ccYRelative; }

    private:
        // Member order and sizes are fixed by checkLayout, so reordering or resizing any
        // sub-record stops the build.
        std::uint8_t channel;
        Note note;
        VelocityTune velocityTune;
        LiftTune liftTune;
        PressureTune pressureTune;
        VibratoTune vibratoTune;
        CCPressure ccPressure;
        CCXAbsolute ccXAbsolute;
        CCYAbsolute ccYAbsolute;
        CCXRelative ccXRelative;
        CCYRelative ccYRelative;

        // Holds only static asserts, which are checked when the header compiles, so it needs no
        // caller.
        static void checkLayout() noexcept;
    };

    /** Note button (3 bytes). */
    struct ButtonNoteAttributes
    {
        // Channel at byte 0 and latched at byte 1 come before the note, unlike the key record,
        // where the note follows the channel directly.
        std::uint8_t getMidiChannel() const noexcept { return ChannelByte::getChannel (channel); }
        std::uint8_t getMidiGroup() const noexcept { return ChannelByte::getGroup (channel); }
        /** The whole latched byte; any value but 0 means latched. */
        std::uint8_t getLatched() const noexcept { return latched; }
        Note& getNote() noexcept { return note; }
        const Note& getNote() const noexcept { return note; }

        void setMidiChannel (std::uint8_t newChannel) noexcept
        {
            channel = ChannelByte::withChannel (channel, newChannel);
        }
        void setMidiGroup (std::uint8_t newGroup) noexcept { channel = ChannelByte::withGroup (channel, newGroup); }
        // Writes exactly 0 or 1, while getLatched returns the byte unchanged, so a nonzero value
        // other than 1 read from the device survives until this is called.
        void setLatched (bool shouldLatch) noexcept { latched = shouldLatch ? 1 : 0; }

    private:
        std::uint8_t channel;
        std::uint8_t latched;
        Note note;

        static void checkLayout() noexcept;
    };

    /** Control-change button (6 bytes): controllers A and B, each a flag-and-number byte and a value byte. */
    struct ButtonControlChangeAttributes
    {
        // Selects row 0 or row 1 of controllers for each getter and setter.
        enum class Controller
        {
            A = 0,
            B = 1
        };

        std::uint8_t getMidiChannel() const noexcept { return ChannelByte::getChannel (channel); }
        std::uint8_t getMidiGroup() const noexcept { return ChannelByte::getGroup (channel); }
        std::uint8_t getLatched() const noexcept { return latched; }
        // Bits 1-7 of the pair's first byte: a stored 0x0B (binary 1011) gives controller 5 with
        // the disabled flag in bit 0 set.
        std::uint8_t getController (Controller which) const noexcept { return packed::getBits (pair (which)[0], 1, 7); }
        std::uint8_t getValue (Controller which) const noexcept { return pair (which)[1]; }
        bool isControllerDisabled (Controller which) const noexcept
        {
            // Reads bit 0 of the same byte; a set bit means disabled.
            return packed::getBits (pair (which)[0], 0, 1) != 0;
        }

        void setMidiChannel (std::uint8_t newChannel) noexcept
        {
            channel = ChannelByte::withChannel (channel, newChannel);
        }
        void setMidiGroup (std::uint8_t newGroup) noexcept { channel = ChannelByte::withGroup (channel, newGroup); }
        void setLatched (bool shouldLatch) noexcept { latched = shouldLatch ? 1 : 0; }
        void setControllerDisabled (Controller which, bool shouldBeDisabled) noexcept
        {
            auto& byte = pair (which)[0];
            // Writes through a reference into the array, changing only bit 0, so the controller
            // number in bits 1-7 is kept.
            byte = packed::setBits (byte, 0, 1, shouldBeDisabled ? 1u : 0u);
        }
        /** Stores the low 7 bits; the flag bit is kept. */
        void setController (Controller which, std::uint8_t newController) noexcept
        {
            auto& byte = pair (which)[0];
            // Example: setController (A, 200) keeps 200 & 0x7F = 72, so a disabled controller's
            // byte becomes 72 * 2 + 1 = 145.
            byte = packed::setBits (byte, 1, 7, newController);
        }
        void setValue (Controller which, std::uint8_t newValue) noexcept { pair (which)[1] = newValue; }

    private:
        // Channel at byte 0 and latched at byte 1 sit where they do in the note and program-change
        // buttons, so bytes 0-1 mean the same in all three button records.
        std::uint8_t channel;
        std::uint8_t latched;
        std::uint8_t controllers[2][2]; // per controller: flag-and-number byte, value byte

        // Any value other than A selects row 1, including one cast from an out-of-range integer,
        // so the index stays inside the 2x2 array.
        std::uint8_t* pair (Controller which) noexcept { return controllers[which == Controller::A ? 0 : 1]; }
        const std::uint8_t* pair (Controller which) const noexcept
        {
            return controllers[which == Controller::A ? 0 : 1];
        }

        static void checkLayout() noexcept;
    };

    /** Program-change button (8 bytes): six flag-and-value bytes, bank MSB, bank LSB and program for A and B. */
    struct ButtonProgramChangeAttributes
    {
        /** The flag-and-value bytes in the order they are stored (bytes 2-7). */
        enum class Field
        {
            BankMSB_A = 0,
            BankLSB_A = 1,
            Program_A = 2,
            BankMSB_B = 3,
            BankLSB_B = 4,
            Program_B = 5
        };

        // Matches the six Field values and sizes the fields array; index reduces modulo this
        // count.
        static constexpr int numFields = 6;

        std::uint8_t getMidiChannel() const noexcept { return ChannelByte::getChannel (channel); }
        std::uint8_t getMidiGroup() const noexcept { return ChannelByte::getGroup (channel); }
        std::uint8_t getLatched() const noexcept { return latched; }
        /** Bit 0 of the field's byte. */
        bool isDisabled (Field field) const noexcept { return packed::getBits (fields[index (field)], 0, 1) != 0; }
        /** Bits 1-7 of the field's byte. */
        std::uint8_t getValue (Field field) const noexcept { return packed::getBits (fields[index (field)], 1, 7); }

        void setMidiChannel (std::uint8_t newChannel) noexcept
        {
            channel = ChannelByte::withChannel (channel, newChannel);
        }
        void setMidiGroup (std::uint8_t newGroup) noexcept { channel = ChannelByte::withGroup (channel, newGroup); }
        void setLatched (bool shouldLatch) noexcept { latched = shouldLatch ? 1 : 0; }
        // Changes only bit 0, keeping the 7-bit value.
        void setDisabled (Field field, bool shouldBeDisabled) noexcept
        {
            auto& byte = fields[index (field)];
            byte = packed::setBits (byte, 0, 1, shouldBeDisabled ? 1u : 0u);
        }
        /** Stores the low 7 bits; the flag bit is kept. */
        void setValue (Field field, std::uint8_t newValue) noexcept
        {
            // Example: setValue (Program_B, 130) stores 130 & 0x7F = 2 in bits 1-7 of fields[5],
            // which is byte 7 of the record.
            auto& byte = fields[index (field)];
            byte = packed::setBits (byte, 1, 7, newValue);
        }

    private:
        std::uint8_t channel;
        std::uint8_t latched;
        std::uint8_t fields[numFields];

        static std::size_t index (Field field) noexcept
        {
            // A Field cast from an out-of-range integer wraps back into the array: 7 maps to 1,
            // which is BankLSB_A.
            return static_cast<std::size_t> (field) % static_cast<std::size_t> (numFields);
        }

        static void checkLayout() noexcept;
    };

    /** One-dimensional fader (14 bytes). */
    struct Fader1DAttributes
    {
        std::uint8_t getMidiChannel() const noexcept { return ChannelByte::getChannel (channel); }
        std::uint8_t getMidiGroup() const noexcept { return ChannelByte::getGroup (channel); }
        CCYAbsolute& getCCYAbsolute() noexcept { return ccYAbsolute; }
        const CCYAbsolute& getCCYAbsolute() const noexcept { return ccYAbsolute; }
        std::uint8_t getInitialYValue() const noexcept { return initialYValue; }
        CCPressure& getCCPressure() noexcept { return ccPressure; }
        const CCPressure& getCCPressure() const noexcept { return ccPressure; }

        void setMidiChannel (std::uint8_t newChannel) noexcept
        {
            channel = ChannelByte::withChannel (channel, newChannel);
        }
        void setMidiGroup (std::uint8_t newGroup) noexcept { channel = ChannelByte::withGroup (channel, newGroup); }
        // Stored as given, with no range check.
        void setInitialYValue (std::uint8_t newValue) noexcept { initialYValue = newValue; }

    private:
        // The fader records have no latched byte, so the Y controller starts right after the
        // channel, at byte 1.
        std::uint8_t channel;
        CCYAbsolute ccYAbsolute;
        std::uint8_t initialYValue;
        CCPressure ccPressure;

        static void checkLayout() noexcept;
    };

    /** Two-dimensional fader (21 bytes). */
    struct Fader2DAttributes
    {
        std::uint8_t getMidiChannel() const noexcept { return ChannelByte::getChannel (channel); }
        std::uint8_t getMidiGroup() const noexcept { return ChannelByte::getGroup (channel); }
        CCXAbsolute& getCCXAbsolute() noexcept { return ccXAbsolute; }
        const CCXAbsolute& getCCXAbsolute() const noexcept { return ccXAbsolute; }
        CCYAbsolute& getCCYAbsolute() noexcept { return ccYAbsolute; }
        const CCYAbsolute& getCCYAbsolute() const noexcept { return ccYAbsolute; }
        std::uint8_t getInitialXValue() const noexcept { return initialXValue; }
        std::uint8_t getInitialYValue() const noexcept { return initialYValue; }
        CCPressure& getCCPressure() noexcept { return ccPressure; }
        const CCPressure& getCCPressure() const noexcept { return ccPressure; }

        void setMidiChannel (std::uint8_t newChannel) noexcept
        {
            channel = ChannelByte::withChannel (channel, newChannel);
        }
        void setMidiGroup (std::uint8_t newGroup) noexcept { channel = ChannelByte::withGroup (channel, newGroup); }
        void setInitialXValue (std::uint8_t newValue) noexcept { initialXValue = newValue; }
        void setInitialYValue (std::uint8_t newValue) noexcept { initialYValue = newValue; }

    private:
        // Same shape as the one-dimensional fader with an X controller and an initial X value
        // added: both controllers first, then both initial values, then pressure.
        std::uint8_t channel;
        CCXAbsolute ccXAbsolute;
        CCYAbsolute ccYAbsolute;
        std::uint8_t initialXValue;
        std::uint8_t initialYValue;
        CCPressure ccPressure;

        static void checkLayout() noexcept;
    };

    /** Session-controller grid for Ableton Live (2 bytes). */
    struct AbletonLaunchPadAttributes
    {
        enum class Position : std::uint8_t
        {
        };

        enum class ZoomLevel : std::uint8_t
        {
            Small = 0,
            Large = 1
        };

        /** The three rectangles the session-controller grid may take: the whole surface but its first column, or
            its left or right half. */
        static constexpr Geometry kFullGeometry{1, 0, 41, 24, 0, 0xFF};
        static constexpr Geometry kLeftGeometry{1, 0, 21, 24, 0, 0xFF};
        static constexpr Geometry kRightGeometry{21, 0, 21, 24, 0, 0xFF};

        Position getPosition() const noexcept { return static_cast<Position> (position); }
        // Both getters cast the stored byte without checking it, so any byte value comes back as
        // an enum value, even one that matches no enumerator.
        ZoomLevel getZoomLevel() const noexcept { return static_cast<ZoomLevel> (zoomLevel); }
        void setPosition (Position newPosition) noexcept { position = static_cast<std::uint8_t> (newPosition); }
        void setZoomLevel (ZoomLevel newZoomLevel) noexcept { zoomLevel = static_cast<std::uint8_t> (newZoomLevel); }

    private:
        std::uint8_t position;
        std::uint8_t zoomLevel;

        static void checkLayout() noexcept;
    };

    /** Zone handed over to other software (3 bytes). */
    struct APIZoneAttributes
    {
        std::uint8_t getZoneIndex() const noexcept { return zoneIndex; }
        std::uint8_t getMaxNumFingers() const noexcept { return maxNumFingers; }
        std::uint8_t getFingerDataRate() const noexcept { return fingerDataRate; }
        void setZoneIndex (std::uint8_t newIndex) noexcept { zoneIndex = newIndex; }
        void setMaxNumFingers (std::uint8_t newMax) noexcept { maxNumFingers = newMax; }
        void setFingerDataRate (std::uint8_t newRate) noexcept { fingerDataRate = newRate; }

    private:
        // Three independent bytes with no bit packing; the setters store values unchecked.
        std::uint8_t zoneIndex;
        std::uint8_t maxNumFingers;
        std::uint8_t fingerDataRate;

        static void checkLayout() noexcept;
    };

    // Every attribute record must fit in this area. The largest record here is the 44-byte key, so
    // bytes 44-52 are outside every record.
    static constexpr std::size_t attributeAreaSize = 53;

    /** The raw type byte 53; values that name no type are kept as they are. */
    Type getType() const noexcept { return static_cast<Type> (type); }
    // Does not touch the attribute area, so after a type change the old record's bytes are read as
    // the new type's record until setAttributes overwrites them.
    void setType (Type newType) noexcept { type = static_cast<std::uint8_t> (newType); }

    /** The attribute record at the start of the attribute area, read as the given record type. */
    template<typename Attributes>
    Attributes getAttributes() const noexcept
    {
        // The assert rejects a record that would read past byte 52 or cannot be copied as raw
        // bytes. The result is a copy, so changes to it reach the element only through
        // setAttributes.
        static_assert (sizeof (Attributes) <= attributeAreaSize && std::is_trivially_copyable_v<Attributes>);
        return packed::fromBytes<Attributes> (attributeArea);
    }

    /** Writes an attribute record at the start of the attribute area; the bytes after it keep what they held. */
    template<typename Attributes>
    void setAttributes (const Attributes& attributes) noexcept
    {
        static_assert (sizeof (Attributes) <= attributeAreaSize && std::is_trivially_copyable_v<Attributes>);
        // Copies only sizeof (Attributes) bytes: writing a 3-byte note-button record over a key
        // overwrites bytes 0-2 and leaves bytes 3-52 of the key in place.
        std::memcpy (attributeArea, static_cast<const void*> (&attributes), sizeof (Attributes));
    }

    Geometry& getGeometry() noexcept { return geometry; }
    const Geometry& getGeometry() const noexcept { return geometry; }
    Animations& getAnimations() noexcept { return animations; }
    const Animations& getAnimations() const noexcept { return animations; }
    Style& getStyle() noexcept { return style; }
    const Style& getStyle() const noexcept { return style; }

private:
    // Bytes 0-52, read as whichever record the type selects. The members follow in device order,
    // with offsets asserted in checkLayout.
    std::uint8_t attributeArea[attributeAreaSize];
    // Byte 53, kept raw so values outside Type pass through getType and setType unchanged.
    std::uint8_t type;
    Geometry geometry;
    Animations animations;
    Style style;

    static void checkLayout() noexcept;
};

// Byte map from the asserted offsets: channel 0, note 1, velocity 2, lift 3, pressure 4-8, vibrato
// 9-11, CC pressure 12-17, CC X absolute 18-23, CC Y absolute 24-29, CC X relative 30-36, CC Y
// relative 37-43.
inline void GridElement::KeyAttributes::checkLayout() noexcept
{
    // The first assert checks the whole record against its 44-byte size through
    // packed::isPackedRecord; the rest pin where each member starts.
    static_assert (packed::isPackedRecord<KeyAttributes, 44>());
    static_assert (offsetof (KeyAttributes, channel) == 0);
    static_assert (offsetof (KeyAttributes, note) == 1);
    static_assert (offsetof (KeyAttributes, velocityTune) == 2);
    static_assert (offsetof (KeyAttributes, liftTune) == 3);
    static_assert (offsetof (KeyAttributes, pressureTune) == 4);
    static_assert (offsetof (KeyAttributes, vibratoTune) == 9);
    static_assert (offsetof (KeyAttributes, ccPressure) == 12);
    static_assert (offsetof (KeyAttributes, ccXAbsolute) == 18);
    static_assert (offsetof (KeyAttributes, ccYAbsolute) == 24);
    static_assert (offsetof (KeyAttributes, ccXRelative) == 30);
    static_assert (offsetof (KeyAttributes, ccYRelative) == 37);
}

inline void GridElement::ButtonNoteAttributes::checkLayout() noexcept
{
    // Three single bytes: channel, latched flag, note.
    static_assert (packed::isPackedRecord<ButtonNoteAttributes, 3>());
    static_assert (offsetof (ButtonNoteAttributes, channel) == 0);
    static_assert (offsetof (ButtonNoteAttributes, latched) == 1);
    static_assert (offsetof (ButtonNoteAttributes, note) == 2);
}

inline void GridElement::ButtonControlChangeAttributes::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<ButtonControlChangeAttributes, 6>());
    static_assert (offsetof (ButtonControlChangeAttributes, channel) == 0);
    static_assert (offsetof (ButtonControlChangeAttributes, latched) == 1);
    static_assert (offsetof (ButtonControlChangeAttributes, controllers) == 2); // A: 2-3, B: 4-5
}

inline void GridElement::ButtonProgramChangeAttributes::checkLayout() noexcept
{
    // Bytes 2-7 hold the six flag-and-value fields in Field order, so BankMSB_A is byte 2 and
    // Program_B is byte 7.
    static_assert (packed::isPackedRecord<ButtonProgramChangeAttributes, 8>());
    static_assert (offsetof (ButtonProgramChangeAttributes, channel) == 0);
    static_assert (offsetof (ButtonProgramChangeAttributes, latched) == 1);
    static_assert (offsetof (ButtonProgramChangeAttributes, fields) == 2);
}

inline void GridElement::Fader1DAttributes::checkLayout() noexcept
{
    // Channel 0, Y controller 1-6, initial Y 7, pressure 8-13.
    static_assert (packed::isPackedRecord<Fader1DAttributes, 14>());
    static_assert (offsetof (Fader1DAttributes, channel) == 0);
    static_assert (offsetof (Fader1DAttributes, ccYAbsolute) == 1);
    static_assert (offsetof (Fader1DAttributes, initialYValue) == 7);
    static_assert (offsetof (Fader1DAttributes, ccPressure) == 8);
}

inline void GridElement::Fader2DAttributes::checkLayout() noexcept
{
    // Channel 0, X controller 1-6, Y controller 7-12, initial X 13, initial Y 14, pressure 15-20.
    static_assert (packed::isPackedRecord<Fader2DAttributes, 21>());
    static_assert (offsetof (Fader2DAttributes, channel) == 0);
    static_assert (offsetof (Fader2DAttributes, ccXAbsolute) == 1);
    static_assert (offsetof (Fader2DAttributes, ccYAbsolute) == 7);
    static_assert (offsetof (Fader2DAttributes, initialXValue) == 13);
    static_assert (offsetof (Fader2DAttributes, initialYValue) == 14);
    static_assert (offsetof (Fader2DAttributes, ccPressure) == 15);
}

inline void GridElement::AbletonLaunchPadAttributes::checkLayout() noexcept
{
    // Position at byte 0, zoom level at byte 1.
    static_assert (packed::isPackedRecord<AbletonLaunchPadAttributes, 2>());
    static_assert (offsetof (AbletonLaunchPadAttributes, position) == 0);
    static_assert (offsetof (AbletonLaunchPadAttributes, zoomLevel) == 1);
}

inline void GridElement::APIZoneAttributes::checkLayout() noexcept
{
    // Zone index, finger count and data rate, one byte each.
    static_assert (packed::isPackedRecord<APIZoneAttributes, 3>());
    static_assert (offsetof (APIZoneAttributes, zoneIndex) == 0);
    static_assert (offsetof (APIZoneAttributes, maxNumFingers) == 1);
    static_assert (offsetof (APIZoneAttributes, fingerDataRate) == 2);
}

inline void GridElement::checkLayout() noexcept
{
    // Whole element: attribute area 0-52, type 53, geometry 54-59, animations 60-71, style 72-87,
    // 88 bytes in all. The size of each sub-record follows from the gap to the next offset.
    static_assert (packed::isPackedRecord<GridElement, 88>());
    static_assert (offsetof (GridElement, attributeArea) == 0);
    static_assert (offsetof (GridElement, type) == 53);
    static_assert (offsetof (GridElement, geometry) == 54);
    static_assert (offsetof (GridElement, animations) == 60);
    static_assert (offsetof (GridElement, style) == 72);
}
