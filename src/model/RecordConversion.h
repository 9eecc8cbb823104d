#pragma once

#include "Color.h"
#include "PropertyHolder.h"
#include "PropertyHolderString.h"

#include <type_traits>

/**
    The steps every record converter of the schema classes shares.

    Record to node: each field is clamped to its descriptor's range and set without an undo manager, as a 64-bit
    integer value. Node to record: each property is read as a 64-bit integer the way juce::var converts it (absent,
    or on an invalid node: 0; text: its decimal number) and cut to the width of its field, never clamped.
*/
namespace conversion
{
/** A new, empty node of a schema class's type. */
template<typename Schema>
juce::ValueTree makeNode()
{
    return juce::ValueTree (Schema::getTreeIdentifier());
}

/** The first child of a schema class's type (an invalid tree when there is none). */
template<typename Schema>
juce::ValueTree firstChild (const juce::ValueTree& node)
{
    return node.getChildWithName (Schema::getTreeIdentifier());
}

/** An enumeration's value as a tree integer. */
template<typename Enum>
juce::int64 asInt (Enum value) noexcept
{
    static_assert (std::is_enum_v<Enum>);
    return static_cast<juce::int64> (static_cast<std::underlying_type_t<Enum>> (value));
}

/** Sets a field of a record on a new node: clamped to the descriptor's range, without undo. */
template<typename T>
void setField (juce::ValueTree& node, PropertyHolder<T>& descriptor, juce::int64 value)
{
    descriptor.setValueIntToTree (node, value, nullptr, false);
}

inline void setColorField (juce::ValueTree& node, PropertyHolder<unsigned int>& descriptor, Color color)
{
    setField (node, descriptor, static_cast<juce::int64> (color.toInt()));
}

/** A property as the record-building direction reads it. */
template<typename Descriptor>
juce::int64 read (const juce::ValueTree& node, const Descriptor& descriptor)
{
    return PropertyHolderBase::readInt64 (node.getProperty (descriptor.property));
}

inline std::uint8_t lowByte (juce::int64 value) noexcept
{
    return static_cast<std::uint8_t> (static_cast<std::uint64_t> (value) & 0xFFu);
}

/** The low 8 bits of a property (the bit-field setters of the records cut further to their width). */
template<typename Descriptor>
std::uint8_t readByte (const juce::ValueTree& node, const Descriptor& descriptor)
{
    return lowByte (read (node, descriptor));
}

/** A flag is set for any value but 0. */
template<typename Descriptor>
bool readFlag (const juce::ValueTree& node, const Descriptor& descriptor)
{
    return read (node, descriptor) != 0;
}

/** Bits 16-23, 8-15 and 0-7 of a colour property; the bits above are dropped. */
template<typename Descriptor>
Color readColor (const juce::ValueTree& node, const Descriptor& descriptor)
{
    return Color::fromInt (static_cast<std::uint64_t> (read (node, descriptor)));
}

/** A property whose descriptor allows more than its packed field holds: narrowed to a byte like the descriptor
    narrows it, then limited to the field's largest value instead of wrapping into an unrelated one. */
template<typename Descriptor>
std::uint8_t readByteLimitedTo (const juce::ValueTree& node, const Descriptor& descriptor, std::uint8_t fieldMaximum)
{
    const auto value = readByte (node, descriptor);
    return value > fieldMaximum ? fieldMaximum : value;
}
} // namespace conversion
