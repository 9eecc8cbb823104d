#pragma once

#include "editor/ElementType.h"
#include "model/GridElement.h"
#include "model/Keyboard.h"
#include "model/Style.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

#include <array>

/**
    What a new element is: the default record of every palette kind, the nine default style records that the style
    selector offers, and the attributes a button gets when its kind changes. Everything is built as a packed record
    (unused bytes 0xFF) and turned into a tree by the record converters, which clamp every value into its range.
*/
class ElementDefaults
{
public:
    ElementDefaults() = delete;

    /** The style types that have a default record, in the order the style selector lists them. */
    static constexpr std::array<Style::Type, 9> kDefaultStyleTypes{Style::Type::SolidColor,
                                                                   Style::Type::LinearGradient,
                                                                   Style::Type::SequencerGradient,
                                                                   Style::Type::RectangularGradient,
                                                                   Style::Type::CircularGradient,
                                                                   Style::Type::EdgeColor,
                                                                   Style::Type::ButtonDualIntensity,
                                                                   Style::Type::ButtonDualColor,
                                                                   Style::Type::ButtonCenterFill};

    /** The default record of one of the nine style types; false (result untouched) for any other type. */
    static bool getDefaultStyle (Style::Type type, Style& result) noexcept;

    /** A new parentless "Style" tree made from the default record of the type; invalid for a type without one. */
    static juce::ValueTree createDefaultStyleTree (Style::Type type);

    /** The disabled style: every byte 0xFF. */
    static Style createDisabledStyle() noexcept;

    /** An edge-colour style: edge and background colours (0x00RRGGBB), edge width 1, the given intensity change. */
    static Style createEdgeColorStyle (std::uint32_t edgeColor,
                                       std::uint32_t backgroundColor,
                                       std::int8_t value,
                                       std::uint8_t time) noexcept;

    /** Click, slide and release each: shape 7, colouring 3, colour 0xFFFFFF, speed 3. */
    static Animations createDefaultAnimations() noexcept;

    /** The key attributes of a new key or keyboard on the given MIDI channel (0-15) and base octave. */
    static GridElement::KeyAttributes createKeyAttributes (std::uint8_t midiChannel, std::uint8_t baseOctave) noexcept;

    /** The element type a grid kind creates; false for the keyboard kinds and values out of range. */
    static bool getGridElementType (ElementType type, GridElement::Type& result) noexcept;
    /** The keyboard type a keyboard kind creates; false for the grid kinds and values out of range. */
    static bool getKeyboardType (ElementType type, Keyboard::Type& result) noexcept;

    /** The position attribute of a session-controller grid on the rectangle: 0 whole pad, 1 left half, 2 right
        half, -1 for any other rectangle. */
    static int getLaunchPadPosition (juce::Rectangle<int> rectangle) noexcept;

    /** The default record of a grid kind with the rectangle as its geometry; false for the keyboard kinds and, for
        the session-controller grid, for a rectangle other than its three legal ones. */
    static bool
    createGridElementRecord (ElementType type, juce::Rectangle<int> rectangle, GridElement& result) noexcept;

    /** The default record of a keyboard kind with the rectangle as its geometry (the sequencer's is fixed); false
        for the grid kinds. */
    static bool createKeyboardRecord (ElementType type, juce::Rectangle<int> rectangle, Keyboard& result) noexcept;

    /** The default element tree of the kind at the rectangle: a "GridElement" or a "Keyboard" tree, or an invalid
        tree when the kind does not allow the rectangle or is out of range. */
    static juce::ValueTree createElementTree (ElementType type, juce::Rectangle<int> rectangle);

    /** Makes the record a button of the given kind (10, 11 or 12): the attribute area becomes that kind's default
        attributes (every other byte 0xFF) and the type is set. False, changing nothing, for other types. */
    static bool setButtonAttributes (GridElement& record, GridElement::Type type) noexcept;

    /** The geometry every sequencer node holds, whatever it was dropped on. */
    static constexpr Geometry kSequencerGeometry{0, 0, 6, 21, 0, 0xFF};
};
