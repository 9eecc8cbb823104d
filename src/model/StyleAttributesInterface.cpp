/*
 * Converts a Style record's type and its type-specific property block to and from a
 * "StyleAttributes" node, delegating each properties node to its own interface. Writing stores the
 * type as an int property and appends one properties node chosen by a switch on the record's type.
 * Reading ignores that int: it tries each properties schema in turn against child 0 through
 * writeVariantIfMatches, and falls back to Disabled when none matches. setColorBlendWith edits the
 * same child 0 in place, averaging each of its colour fields with a given colour.
 */
#include "StyleAttributesInterface.h"

#include "RecordConversion.h"
#include "StyleButtonCenterFillInterface.h"
#include "StyleButtonDualColorInterface.h"
#include "StyleButtonDualIntensityInterface.h"
#include "StyleCircularGradientInterface.h"
#include "StyleDisabledInterface.h"
#include "StyleEdgeColorInterface.h"
#include "StyleFader1DInterface.h"
#include "StyleFader2DInterface.h"
#include "StyleLinearGradientInterface.h"
#include "StyleRectangularGradientInterface.h"
#include "StyleSequencerGradientInterface.h"
#include "StyleSolidColorInterface.h"

// Appends the identifiers of the twelve properties node types that createTreeFromDataStruct can
// attach, DisabledProperties included. The order here differs from the switch and from the read
// chain, and nothing in this file depends on it.
void StyleAttributesInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (StyleSolidColorInterface::getTreeIdentifier());
    array.push_back (StyleLinearGradientInterface::getTreeIdentifier());
    array.push_back (StyleRectangularGradientInterface::getTreeIdentifier());
    array.push_back (StyleCircularGradientInterface::getTreeIdentifier());
    array.push_back (StyleEdgeColorInterface::getTreeIdentifier());
    array.push_back (StyleFader1DInterface::getTreeIdentifier());
    array.push_back (StyleFader2DInterface::getTreeIdentifier());
    array.push_back (StyleButtonDualColorInterface::getTreeIdentifier());
    array.push_back (StyleButtonDualIntensityInterface::getTreeIdentifier());
    array.push_back (StyleButtonCenterFillInterface::getTreeIdentifier());
    array.push_back (StyleSequencerGradientInterface::getTreeIdentifier());
    array.push_back (StyleDisabledInterface::getTreeIdentifier());
}

namespace
{
// Tries one properties schema. On a node type mismatch it returns false without touching the
// record, which lets callers chain tries with ||. On a match it starts from the record's current
// Variant, lets the schema overwrite its fields, stores the result back and only then sets the
// type. Starting from the current Variant means bits the schema does not write keep their previous
// content.
template<typename Schema, typename Variant>
bool writeVariantIfMatches (const juce::ValueTree& properties, Style& record, Style::Type type)
{
    if (!properties.hasType (Schema::getTreeIdentifier()))
        return false;

    auto variant = record.getProperties<Variant>();
    Schema::createDataStruct (properties, variant);
    record.setProperties (variant);
    record.setType (type);
    return true;
}
} // namespace

// Writes the type as an int property, then appends one properties node. createDataStruct reads
// only that child, so if the int and the child ever disagree, the child wins.
juce::ValueTree StyleAttributesInterface::createTreeFromDataStruct (const Style& record)
{
    auto node = conversion::makeNode<StyleAttributesInterface>();
    conversion::setField (node, propType, conversion::asInt (record.getType()));

    juce::ValueTree properties;
    // Each case takes the matching property view from the record with getProperties<T> and hands
    // it to that type's interface. For example, a Fader2D record yields a Fader2DProperties node
    // carrying three colours and the off-zone intensity.
    switch (record.getType())
    {
        case Style::Type::SolidColor:
            properties = StyleSolidColorInterface::createTreeFromDataStruct (
                record.getProperties<Style::SolidColorProperties>());
            break;
        case Style::Type::LinearGradient:
            properties = StyleLinearGradientInterface::createTreeFromDataStruct (
                record.getProperties<Style::LinearGradientProperties>());
            break;
        case Style::Type::RectangularGradient:
            properties = StyleRectangularGradientInterface::createTreeFromDataStruct (
                record.getProperties<Style::RectangularGradientProperties>());
            break;
        case Style::Type::CircularGradient:
            properties = StyleCircularGradientInterface::createTreeFromDataStruct (
                record.getProperties<Style::CircularGradientProperties>());
            break;
        case Style::Type::EdgeColor:
            properties =
                StyleEdgeColorInterface::createTreeFromDataStruct (record.getProperties<Style::EdgeColorProperties>());
            break;
        case Style::Type::SequencerGradient:
            properties = StyleSequencerGradientInterface::createTreeFromDataStruct (
                record.getProperties<Style::SequencerGradientProperties>());
            break;
        case Style::Type::Fader1D:
            properties =
                StyleFader1DInterface::createTreeFromDataStruct (record.getProperties<Style::Fader1DProperties>());
            break;
        case Style::Type::Fader2D:
            properties =
                StyleFader2DInterface::createTreeFromDataStruct (record.getProperties<Style::Fader2DProperties>());
            break;
        case Style::Type::ButtonDualIntensity:
            properties = StyleButtonDualIntensityInterface::createTreeFromDataStruct (
                record.getProperties<Style::ButtonDualIntensityProperties>());
            break;
        case Style::Type::ButtonDualColor:
            properties = StyleButtonDualColorInterface::createTreeFromDataStruct (
                record.getProperties<Style::ButtonDualColorProperties>());
            break;
        case Style::Type::ButtonCenterFill:
            properties = StyleButtonCenterFillInterface::createTreeFromDataStruct (
                record.getProperties<Style::ButtonCenterFillProperties>());
            break;
        case Style::Type::Disabled:
        default:
            // Images and unknown types have no properties node: they convert as disabled.
            properties = StyleDisabledInterface::createTreeFromDataStruct();
            break;
    }

    // Passing nullptr attaches the child without undo.
    node.appendChild (properties, nullptr);
    return node;
}

// Each schema is tried in turn, and || stops at the first whose node type matches child 0. An
// invalid tree, a missing child or an unrecognised child type all fall through to the two lines at
// the end. DisabledProperties has no try of its own, so it falls through too.
void StyleAttributesInterface::createDataStruct (const juce::ValueTree& tree, Style& record)
{
    // The properties node decides the type; the "type" property is not read.
    const auto properties = tree.getChild (0);
    using T = Style::Type;

    if (writeVariantIfMatches<StyleSolidColorInterface, Style::SolidColorProperties> (
            properties, record, T::SolidColor) ||
        writeVariantIfMatches<StyleLinearGradientInterface, Style::LinearGradientProperties> (
            properties, record, T::LinearGradient) ||
        writeVariantIfMatches<StyleCircularGradientInterface, Style::CircularGradientProperties> (
            properties, record, T::CircularGradient) ||
        writeVariantIfMatches<StyleRectangularGradientInterface, Style::RectangularGradientProperties> (
            properties, record, T::RectangularGradient) ||
        writeVariantIfMatches<StyleSequencerGradientInterface, Style::SequencerGradientProperties> (
            properties, record, T::SequencerGradient) ||
        writeVariantIfMatches<StyleEdgeColorInterface, Style::EdgeColorProperties> (properties, record, T::EdgeColor) ||
        writeVariantIfMatches<StyleFader1DInterface, Style::Fader1DProperties> (properties, record, T::Fader1D) ||
        writeVariantIfMatches<StyleFader2DInterface, Style::Fader2DProperties> (properties, record, T::Fader2D) ||
        writeVariantIfMatches<StyleButtonDualIntensityInterface, Style::ButtonDualIntensityProperties> (
            properties, record, T::ButtonDualIntensity) ||
        writeVariantIfMatches<StyleButtonDualColorInterface, Style::ButtonDualColorProperties> (
            properties, record, T::ButtonDualColor) ||
        writeVariantIfMatches<StyleButtonCenterFillInterface, Style::ButtonCenterFillProperties> (
            properties, record, T::ButtonCenterFill))
        return;

    // Fallback for every non-matching case: the properties are filled through fillProperties with
    // 0xFF, then the type is set to Disabled.
    record.fillProperties (0xFF);
    record.setType (T::Disabled);
}

// Returns the same child 0 that createDataStruct and setColorBlendWith use; for an invalid node it
// gives an invalid tree.
juce::ValueTree StyleAttributesInterface::getStylePropertiesTree (const juce::ValueTree& tree)
{
    return tree.getChild (0);
}

// Picks the list of colour descriptors by the properties node's type. Widths, curves, angles and
// intensities are left out. A DisabledProperties or unknown node leaves the list empty, so the
// loop changes nothing.
void StyleAttributesInterface::setColorBlendWith (const juce::ValueTree& tree, const Color& color)
{
    auto properties = tree.getChild (0);
    std::vector<PropertyHolder<unsigned int>*> colors;

    if (properties.hasType (StyleSolidColorInterface::getTreeIdentifier()))
        colors = {&StyleSolidColorInterface::propColor};
    else if (properties.hasType (StyleLinearGradientInterface::getTreeIdentifier()))
        colors = {&StyleLinearGradientInterface::propStartColor, &StyleLinearGradientInterface::propEndColor};
    else if (properties.hasType (StyleCircularGradientInterface::getTreeIdentifier()))
        colors = {&StyleCircularGradientInterface::propCenterColor, &StyleCircularGradientInterface::propEdgeColor};
    else if (properties.hasType (StyleRectangularGradientInterface::getTreeIdentifier()))
        colors = {&StyleRectangularGradientInterface::propCenterColor,
                  &StyleRectangularGradientInterface::propEdgeColor};
    else if (properties.hasType (StyleSequencerGradientInterface::getTreeIdentifier()))
        colors = {&StyleSequencerGradientInterface::propStartColor, &StyleSequencerGradientInterface::propEndColor};
    else if (properties.hasType (StyleEdgeColorInterface::getTreeIdentifier()))
        colors = {&StyleEdgeColorInterface::propBackgroundColor, &StyleEdgeColorInterface::propEdgeColor};
    else if (properties.hasType (StyleFader1DInterface::getTreeIdentifier()))
        colors = {&StyleFader1DInterface::propBackgroundColor,
                  &StyleFader1DInterface::propBarColor,
                  &StyleFader1DInterface::propEdgeColor};
    else if (properties.hasType (StyleFader2DInterface::getTreeIdentifier()))
        colors = {&StyleFader2DInterface::propBackgroundColor,
                  &StyleFader2DInterface::propBarColor,
                  &StyleFader2DInterface::propEdgeColor};
    else if (properties.hasType (StyleButtonDualIntensityInterface::getTreeIdentifier()))
        colors = {&StyleButtonDualIntensityInterface::propBaseColor};
    else if (properties.hasType (StyleButtonDualColorInterface::getTreeIdentifier()))
        colors = {&StyleButtonDualColorInterface::propDisabledColor, &StyleButtonDualColorInterface::propEnabledColor};
    else if (properties.hasType (StyleButtonCenterFillInterface::getTreeIdentifier()))
        colors = {&StyleButtonCenterFillInterface::propEdgeColor, &StyleButtonCenterFillInterface::propCenterColor};

    // Each channel is averaged by adding the two promoted values and shifting right once, which
    // rounds down. For example, old red 200 with new red 101 gives 301 >> 1 = 150. For 8-bit
    // channels the largest sum is 510, and 510 >> 1 = 255 still fits back into a byte.
    for (auto* descriptor : colors)
    {
        const auto old = conversion::readColor (properties, *descriptor);
        const Color mixed{static_cast<std::uint8_t> ((old.red + color.red) >> 1),
                          static_cast<std::uint8_t> ((old.green + color.green) >> 1),
                          static_cast<std::uint8_t> ((old.blue + color.blue) >> 1)};
        conversion::setColorField (properties, *descriptor, mixed);
    }
}
