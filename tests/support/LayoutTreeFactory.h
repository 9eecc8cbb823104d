#pragma once

#include "model/GridElement.h"
#include "model/Keyboard.h"
#include "model/Style.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

/**
    Valid layout trees built straight from the schema (not through the record converters), for tests and benchmarks.

    Every node gets every property its type lists, with a value inside the range (texts get a short text); a record
    node gets one child of each listed type, a variant node one child, a list node none unless stated.
*/
namespace testsupport
{
/** Every element type and every stored style type, in ascending order. */
inline constexpr GridElement::Type allGridElementTypes[] = {
    GridElement::Type::Key,
    GridElement::Type::ButtonNote,
    GridElement::Type::ButtonControlChange,
    GridElement::Type::ButtonProgramChange,
    GridElement::Type::Fader1D,
    GridElement::Type::Fader2D,
    GridElement::Type::AbletonLaunchPad,
    GridElement::Type::APIZone,
};
inline constexpr Style::Type allStyleTypes[] = {
    Style::Type::SolidColor,
    Style::Type::LinearGradient,
    Style::Type::RectangularGradient,
    Style::Type::CircularGradient,
    Style::Type::EdgeColor,
    Style::Type::SequencerGradient,
    Style::Type::Fader1D,
    Style::Type::Fader2D,
    Style::Type::ButtonDualIntensity,
    Style::Type::ButtonDualColor,
    Style::Type::ButtonCenterFill,
    Style::Type::Disabled,
};

/** A valid node of the given type with its required children; an invalid tree for a name not in the schema. */
juce::ValueTree makeValidNode (const juce::Identifier& type);

/** A "Style" whose "StyleAttributes" holds the properties node of the given style type. */
juce::ValueTree makeStyleTree (Style::Type styleType);

/** A "GridElement" of the given element type (attribute node and "type" agree) with the given style type. */
juce::ValueTree makeGridElementTree (GridElement::Type elementType, Style::Type styleType = Style::Type::SolidColor);

/** A "Keyboard" of the given kind with 12 chroma-note styles, 11 scale-note styles and one off-scale style. */
juce::ValueTree makeKeyboardTree (Keyboard::Type keyboardType = Keyboard::Type::Chroma);

/** Replaces every note style of a keyboard (chroma, then scale, then off-scale notes) with a fresh style of the type
    that styleOf gives for its running number 0, 1, 2, ... */
void restyleKeyboardNotes (juce::ValueTree keyboard, const std::function<Style::Type (int)>& styleOf);

/**
    A "RivuZentLayout" root with one revision whose halves each hold the given numbers of grid elements (cycling
    through the element and style types) and keyboards (cycling through the keyboard kinds).
*/
juce::ValueTree makeRootTree (int gridElementsPerHalf, int keyboardsPerHalf);

/** The smallest valid root: one revision, both halves empty. */
juce::ValueTree makeMinimalRootTree();

/** A full valid root: 48 grid elements and 4 keyboards in each half. */
juce::ValueTree makeFullRootTree();

/** The "Layout" node of a root made by makeRootTree (first revision). */
juce::ValueTree getLayoutNode (const juce::ValueTree& root);

/** The root written as XML text and read back, so that every property value is text. */
juce::ValueTree roundTripThroughXml (const juce::ValueTree& tree);
} // namespace testsupport
