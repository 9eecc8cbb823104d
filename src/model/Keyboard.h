#pragma once

#include "model/CC74Tune.h"
#include "model/GlissandoTune.h"
#include "model/GridElement.h"
#include "model/Scale.h"

/** One keyboard (piano, isomorphic, sequencer or drum pad), as the device stores it (480 bytes). Bytes 0-71 are
    laid out like those of a GridElement, with the key attributes in the attribute area; then the keyboard's own
    attributes and its 24 note styles. */
struct Keyboard
{
    enum class Type : std::uint8_t
    {
        Chroma = 0,
        Iso = 1,
        Sequencer = 2,
        Drumpad = 3
    };

    enum class MPEMasterChannel : bool
    {
        Channel1 = false,
        Channel16 = true
    };

    /** The keyboard's own settings (24 bytes, bytes 72-95 of the keyboard). */
    struct Attributes
    {
        Scale& getScale() noexcept { return scale; }
        const Scale& getScale() const noexcept { return scale; }
        std::uint8_t getKeyWidth() const noexcept { return keyWidth; }
        std::uint8_t getKeyHeight() const noexcept { return keyHeight; }
        GlissandoTune& getGlissandoTune() noexcept { return glissandoTune; }
        const GlissandoTune& getGlissandoTune() const noexcept { return glissandoTune; }
        CC74Tune& getCC74Tune() noexcept { return cc74Tune; }
        const CC74Tune& getCC74Tune() const noexcept { return cc74Tune; }
        /** Bit 0 of byte 16. */
        bool isOctaveFixed() const noexcept { return packed::getBits (flags, 0, 1) != 0; }
        /** Bit 1 of byte 16: grid keyboards show every semitone instead of the scale's notes only. */
        bool areChromaNotesShown() const noexcept { return packed::getBits (flags, 1, 1) != 0; }
        /** Bit 2 of byte 16. */
        bool isMPEEnabled() const noexcept { return packed::getBits (flags, 2, 1) != 0; }
        /** Bit 3 of byte 16. */
        MPEMasterChannel getMPEMasterChannel() const noexcept
        {
            return packed::getBits (flags, 3, 1) != 0 ? MPEMasterChannel::Channel16 : MPEMasterChannel::Channel1;
        }

        void setKeyWidth (std::uint8_t newWidth) noexcept { keyWidth = newWidth; }
        void setKeyHeight (std::uint8_t newHeight) noexcept { keyHeight = newHeight; }
        /** The flag setters write one bit of byte 16 and keep the others (bits 4-7 are reserved). */
        void setOctaveFixed (bool shouldBeFixed) noexcept
        {
            flags = packed::setBits (flags, 0, 1, shouldBeFixed ? 1u : 0u);
        }
        void setChromaNotesShown (bool shouldBeShown) noexcept
        {
            flags = packed::setBits (flags, 1, 1, shouldBeShown ? 1u : 0u);
        }
        void setMPEEnabled (bool shouldBeEnabled) noexcept
        {
            flags = packed::setBits (flags, 2, 1, shouldBeEnabled ? 1u : 0u);
        }
        void setMPEMasterChannel (MPEMasterChannel newChannel) noexcept
        {
            flags = packed::setBits (flags, 3, 1, newChannel == MPEMasterChannel::Channel16 ? 1u : 0u);
        }

    private:
        Scale scale;
        std::uint8_t keyWidth;
        std::uint8_t keyHeight;
        GlissandoTune glissandoTune;
        CC74Tune cc74Tune;
        std::uint8_t flags;
        [[maybe_unused]] std::uint8_t reserved[7];

        static void checkLayout() noexcept;
    };

    /** White keys below each pitch class within its octave (C = 0 .. B = 11). */
    static constexpr std::uint8_t kNumWhiteKeysBefore[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

    /** The index from which key i takes its note and its style: a scale degree (grid keyboards in scale layout)
        or a semitone count (grid keyboards in chromatic layout, pianos). */
    unsigned char GetCorrectedKeyIndex (unsigned char keyIndex) const noexcept;

    /** The note key i plays: pitch class in bits 0-3, octave in bits 4-7. */
    Note GetMidiNote (unsigned char keyIndex) const noexcept;

    /** Which of this record's 24 styles key i shows (a pointer into this record). */
    const Style* GetKeyStyle (unsigned char keyIndex) const noexcept;

    /** The rectangle of key i in pad cells, with the priority and orientation byte it takes. */
    Geometry GetKeyGeometry (unsigned char keyIndex) const noexcept;

    /** How many keys the keyboard has (at most 256, the range of a key number): 0 when the key size or the
        keyboard size is 0, for types above 3 and for a grid keyboard whose scale has no notes. */
    int getNumKeys() const noexcept;

    static constexpr int numChromaNoteStyles = 12;
    static constexpr int numScaleNoteStyles = 11;
    using ChromaNoteStyleArray = Style[numChromaNoteStyles];
    using ScaleNoteStyleArray = Style[numScaleNoteStyles];

    /** Bytes 0-43; bytes 44-52 are reserved. */
    GridElement::KeyAttributes& getKeyAttributes() noexcept { return keyAttributes; }
    const GridElement::KeyAttributes& getKeyAttributes() const noexcept { return keyAttributes; }
    /** The raw type byte 53; values above 3 are kept as they are (such keyboards have no keys). */
    Type getType() const noexcept { return static_cast<Type> (type); }
    void setType (Type newType) noexcept { type = static_cast<std::uint8_t> (newType); }
    Geometry& getGeometry() noexcept { return geometry; }
    const Geometry& getGeometry() const noexcept { return geometry; }
    Animations& getAnimations() noexcept { return animations; }
    const Animations& getAnimations() const noexcept { return animations; }
    Attributes& getAttributes() noexcept { return attributes; }
    const Attributes& getAttributes() const noexcept { return attributes; }
    /** Style of each interval above the root in semitones. */
    ChromaNoteStyleArray& getChromaNoteStyles() noexcept { return chromaNoteStyles; }
    const ChromaNoteStyleArray& getChromaNoteStyles() const noexcept { return chromaNoteStyles; }
    /** Style of each degree of the scale. */
    ScaleNoteStyleArray& getScaleNoteStyles() noexcept { return scaleNoteStyles; }
    const ScaleNoteStyleArray& getScaleNoteStyles() const noexcept { return scaleNoteStyles; }
    /** Style of the notes outside the scale. */
    Style& getOffScaleNoteStyle() noexcept { return offScaleNoteStyle; }
    const Style& getOffScaleNoteStyle() const noexcept { return offScaleNoteStyle; }

private:
    GridElement::KeyAttributes keyAttributes;
    [[maybe_unused]] std::uint8_t reserved[GridElement::attributeAreaSize - sizeof (GridElement::KeyAttributes)];
    std::uint8_t type;
    Geometry geometry;
    Animations animations;
    Attributes attributes;
    ChromaNoteStyleArray chromaNoteStyles;
    ScaleNoteStyleArray scaleNoteStyles;
    Style offScaleNoteStyle;

    static void checkLayout() noexcept;
};

inline void Keyboard::Attributes::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Attributes, 24>());
    static_assert (offsetof (Attributes, scale) == 0);
    static_assert (offsetof (Attributes, keyWidth) == 4);
    static_assert (offsetof (Attributes, keyHeight) == 5);
    static_assert (offsetof (Attributes, glissandoTune) == 6);
    static_assert (offsetof (Attributes, cc74Tune) == 9);
    static_assert (offsetof (Attributes, flags) == 16);
    static_assert (offsetof (Attributes, reserved) == 17);
}

inline void Keyboard::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Keyboard, 480>());
    static_assert (offsetof (Keyboard, keyAttributes) == 0);
    static_assert (offsetof (Keyboard, reserved) == 44);
    static_assert (offsetof (Keyboard, type) == 53);
    static_assert (offsetof (Keyboard, geometry) == 54);
    static_assert (offsetof (Keyboard, animations) == 60);
    static_assert (offsetof (Keyboard, attributes) == 72);
    static_assert (offsetof (Keyboard, chromaNoteStyles) == 96);
    static_assert (offsetof (Keyboard, scaleNoteStyles) == 288);
    static_assert (offsetof (Keyboard, offScaleNoteStyle) == 464);
}
