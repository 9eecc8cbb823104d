#include "model/Keyboard.h"

#include <cmath>

namespace
{
constexpr unsigned whiteKeyOffsets[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr unsigned chromaticMask = static_cast<unsigned> (Scale::Name::Chromatic);

/** Key numbers, indices, notes and positions are bytes on the device: sums and products wrap at 256. */
constexpr unsigned wrap (int value) noexcept
{
    return static_cast<unsigned> (value) & 0xFFu;
}

bool isBlackKey (unsigned pitchClass) noexcept
{
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

/** ceil (a / b) in 32-bit float, as the device counts key columns and rows; b must not be 0. */
unsigned ceilRatio (unsigned a, unsigned b) noexcept
{
    return static_cast<unsigned> (std::ceil (static_cast<float> (a) / static_cast<float> (b)));
}

/** Semitone position of white key u counted from C. */
int whiteKeySemitones (int u) noexcept
{
    return 12 * (u / 7) + static_cast<int> (whiteKeyOffsets[u % 7]);
}

/** A width or height cut at the keyboard's far edge; 0 when the key starts at or beyond it (never a wrapped
    value). */
std::uint8_t cutToEdge (int start, int size, int edge) noexcept
{
    if (start >= edge)
        return 0;
    return static_cast<std::uint8_t> (start + size <= edge ? size : edge - start);
}

enum class Kind
{
    Piano,
    Grid,
    None // types above 3, and grid keyboards without columns (the rules would divide by zero): no keys
};

/** What the key rules read from a keyboard record, decoded once per call. */
struct KeyRules
{
    Kind kind = Kind::None;
    unsigned columns = 0;
    unsigned numNotes = 0;
    Scale::PitchClassSet pitchClasses{};
    unsigned mask = 0;
    bool chromaticLayout = false;
    unsigned startNote = 0;
    unsigned lineOffset = 0;
    unsigned root = 0;
    unsigned baseOctave = 0;

    explicit KeyRules (const Keyboard& keyboard) noexcept
    {
        const auto& attributes = keyboard.getAttributes();
        const auto& scale = attributes.getScale();
        const auto& note = keyboard.getKeyAttributes().getNote();
        const auto name = scale.getName();

        mask = static_cast<unsigned> (name);
        numNotes = static_cast<unsigned> (Scale::getNumNotes (name));
        pitchClasses = Scale::NameToPitchClassSet (name);
        chromaticLayout = attributes.areChromaNotesShown() || mask == chromaticMask;
        startNote = scale.getStartNote();
        lineOffset = scale.getLineOffset();
        root = static_cast<unsigned> (note.getRoot());
        baseOctave = note.getBaseOctave();

        const auto width = keyboard.getGeometry().getWidth();
        const auto keyWidth = attributes.getKeyWidth();
        columns = (width == 0 || keyWidth == 0) ? 0 : ceilRatio (width, keyWidth);

        const auto type = static_cast<unsigned> (keyboard.getType());
        if (type == static_cast<unsigned> (Keyboard::Type::Chroma))
            kind = Kind::Piano;
        else if (type <= static_cast<unsigned> (Keyboard::Type::Drumpad) && columns > 0)
            kind = Kind::Grid;
    }

    /** A grid keyboard whose scale has no notes has no keys; the rules that divide by the number of notes (every
        rule of the chromatic layout, the notes and styles of the scale layout) answer as for an unknown type. */
    bool hasNotes() const noexcept { return numNotes > 0; }

    /** Semitone offset of scale degree d above the root (numNotes > 0). */
    unsigned degreeOffset (unsigned degree) const noexcept
    {
        return wrap (static_cast<int> (12 * (degree / numNotes) + pitchClasses[degree % numNotes]));
    }

    unsigned correctedIndex (unsigned key) const noexcept
    {
        switch (kind)
        {
            case Kind::Grid:
            {
                const auto row = key / columns;
                const auto column = key % columns;
                if (!chromaticLayout)
                    return wrap (static_cast<int> (row * lineOffset + column + startNote));
                if (!hasNotes())
                    return key;

                // Each row starts the interval of lineOffset degrees above the row below, reduced modulo 12.
                unsigned degree = startNote, accumulated = 0;
                for (unsigned r = 0; r < row; ++r)
                {
                    const auto next = wrap (static_cast<int> (degree + lineOffset));
                    const auto step =
                        (static_cast<int> (degreeOffset (next)) - static_cast<int> (degreeOffset (degree))) % 12;
                    accumulated = wrap (static_cast<int> (accumulated) + step);
                    degree = next;
                }
                return wrap (static_cast<int> (accumulated + column + degreeOffset (startNote)));
            }

            case Kind::Piano:
                return wrap (static_cast<int> (key) + whiteKeySemitones (static_cast<int> (startNote)));

            case Kind::None:
                break;
        }
        return key;
    }

    const Style* degreeSearch (const Keyboard& keyboard, unsigned interval) const noexcept
    {
        if (numNotes == 0)
            return &keyboard.getOffScaleNoteStyle();
        if (interval == 0)
            return &keyboard.getScaleNoteStyles()[0];
        for (unsigned d = 1; d < numNotes; ++d)
            if (pitchClasses[d] == interval)
                return scaleNoteStyle (keyboard, d);
        return &keyboard.getOffScaleNoteStyle();
    }

    /** Scale note style d; a degree beyond the 11 styles (a 12-note mask other than the chromatic one) takes the
        off-scale style rather than reading past the array. */
    static const Style* scaleNoteStyle (const Keyboard& keyboard, unsigned degree) noexcept
    {
        if (degree < static_cast<unsigned> (Keyboard::numScaleNoteStyles))
            return &keyboard.getScaleNoteStyles()[degree];
        return &keyboard.getOffScaleNoteStyle();
    }
};
} // namespace

unsigned char Keyboard::GetCorrectedKeyIndex (unsigned char keyIndex) const noexcept
{
    return static_cast<unsigned char> (KeyRules (*this).correctedIndex (keyIndex));
}

Note Keyboard::GetMidiNote (unsigned char keyIndex) const noexcept
{
    const KeyRules rules (*this);
    const auto k = rules.correctedIndex (keyIndex);
    unsigned noteNumber = 0;

    switch (rules.kind)
    {
        case Kind::Grid:
            if (!rules.hasNotes())
                return Note::fromByte (0x53);
            if (rules.chromaticLayout)
                noteNumber = wrap (static_cast<int> (rules.root + k + 12 * rules.baseOctave));
            else
                noteNumber =
                    wrap (static_cast<int> (12 * wrap (static_cast<int> (k / rules.numNotes + rules.baseOctave)) +
                                            rules.root + rules.pitchClasses[k % rules.numNotes]));
            break;

        case Kind::Piano:
            noteNumber = wrap (static_cast<int> (12 * rules.baseOctave + k)); // the root does not shift a piano
            break;

        case Kind::None:
            return Note::fromByte (0x53);
    }

    return Note::fromByte (
        static_cast<std::uint8_t> (wrap (static_cast<int> (((noteNumber / 12) << 4) | (noteNumber % 12)))));
}

const Style* Keyboard::GetKeyStyle (unsigned char keyIndex) const noexcept
{
    const KeyRules rules (*this);
    const auto k = rules.correctedIndex (keyIndex);

    switch (rules.kind)
    {
        case Kind::Grid:
            if (!rules.hasNotes())
                break;
            if (rules.mask == chromaticMask)
                return &chromaNoteStyles[k % 12];
            if (!rules.chromaticLayout)
                return KeyRules::scaleNoteStyle (*this, k % rules.numNotes);
            return rules.degreeSearch (*this, k % 12);

        case Kind::Piano:
            if (rules.mask == chromaticMask)
                return &chromaNoteStyles[k % 12];
            return rules.degreeSearch (*this, wrap (static_cast<int> (k) - static_cast<int> (rules.root) + 12) % 12);

        case Kind::None:
            break;
    }
    return &offScaleNoteStyle;
}

Geometry Keyboard::GetKeyGeometry (unsigned char keyIndex) const noexcept
{
    const KeyRules rules (*this);
    auto key = packed::filled<Geometry> (0);
    const int x = geometry.getXPos(), y = geometry.getYPos();
    const int right = x + geometry.getWidth(), top = y + geometry.getHeight();
    const int keyWidth = attributes.getKeyWidth(), keyHeight = attributes.getKeyHeight();

    key.setPriority (geometry.getPriority());
    key.setOrientationByte (geometry.getOrientationByte());

    switch (rules.kind)
    {
        case Kind::Grid:
        {
            const auto row = static_cast<int> (keyIndex / rules.columns);
            const auto column = static_cast<int> (keyIndex % rules.columns);
            const auto left = x + column * keyWidth;
            const auto bottom = y + row * keyHeight;
            key.setXPos (static_cast<std::uint8_t> (wrap (left)));
            key.setYPos (static_cast<std::uint8_t> (wrap (bottom)));
            key.setWidth (cutToEdge (left, keyWidth, right));
            key.setHeight (cutToEdge (bottom, keyHeight, top));
            return key;
        }

        case Kind::Piano:
        {
            const auto k = rules.correctedIndex (keyIndex);
            const auto pitchClass = k % 12;
            const auto whiteKeys =
                static_cast<int> (wrap (static_cast<int> (7 * (k / 12) + kNumWhiteKeysBefore[pitchClass]) -
                                        static_cast<int> (rules.startNote)));

            if (!isBlackKey (pitchClass))
            {
                key.setXPos (static_cast<std::uint8_t> (wrap (x + whiteKeys * keyWidth)));
                key.setYPos (static_cast<std::uint8_t> (y));
                key.setWidth (static_cast<std::uint8_t> (keyWidth)); // white keys are not cut at the right edge
                key.setHeight (static_cast<std::uint8_t> (keyHeight));
                return key;
            }

            // Black keys cover the top 5/12 of the white keys (rounded half up) and straddle two of them.
            const auto exactHeight = static_cast<float> (keyHeight) * 5.0f / 12.0f;
            auto blackHeight = static_cast<int> (exactHeight);
            if (exactHeight - static_cast<float> (blackHeight) >= 0.5f)
                ++blackHeight;

            const auto left = x + keyWidth / 2 + whiteKeys * keyWidth;
            key.setXPos (static_cast<std::uint8_t> (wrap (left)));
            key.setYPos (static_cast<std::uint8_t> (wrap (y + keyHeight - blackHeight)));
            key.setWidth (cutToEdge (left, keyWidth, right));
            key.setHeight (static_cast<std::uint8_t> (blackHeight));
            key.setPriority (static_cast<std::uint8_t> (wrap (geometry.getPriority() + 1)));
            return key;
        }

        case Kind::None:
            break;
    }

    key.setXPos (127);
    key.setYPos (127);
    key.setWidth (0);
    key.setHeight (0);
    key.setPriority (0);
    key.setOrientationByte (0xFF);
    return key;
}

int Keyboard::getNumKeys() const noexcept
{
    const unsigned width = geometry.getWidth(), height = geometry.getHeight();
    const unsigned keyWidth = attributes.getKeyWidth(), keyHeight = attributes.getKeyHeight();
    if (width == 0 || height == 0 || keyWidth == 0 || keyHeight == 0)
        return 0;

    const KeyRules rules (*this);
    int count = 0;

    switch (rules.kind)
    {
        case Kind::Grid:
            if (rules.hasNotes())
                count = static_cast<int> (rules.columns * ceilRatio (height, keyHeight));
            break;

        case Kind::Piano:
        {
            // The semitones from the first white key to the one after the last (columns = white keys).
            const auto first = static_cast<int> (rules.startNote);
            count = whiteKeySemitones (first + static_cast<int> (rules.columns)) - whiteKeySemitones (first);
            break;
        }

        case Kind::None:
            break;
    }

    return std::clamp (count, 0, 256);
}
