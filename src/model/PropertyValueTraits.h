#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <limits>
#include <type_traits>

namespace detail
{
template<typename T, bool isEnum = std::is_enum_v<T>>
struct PropertyRepresentation
{
    using Type = T;
};

template<typename T>
struct PropertyRepresentation<T, true>
{
    using Type = std::underlying_type_t<T>;
};
} // namespace detail

/**
    How a 64-bit signed value of the tree becomes a value of a descriptor's type and back.

    Narrowing keeps the low bits of the type's width (two's complement for signed types); bool and enumerations on bool
    become 1 for any value but 0. Widening zero-extends unsigned types, sign-extends signed ones and keeps the 64 bits
    of std::uint64_t. Comparisons are made on the narrowed value, in the type itself (or its underlying type).
*/
template<typename T>
struct PropertyValueTraits
{
    using Representation = typename detail::PropertyRepresentation<T>::Type;

    static_assert (std::is_integral_v<Representation>, "descriptor values are integers, bools or enumerations");
    static_assert (sizeof (Representation) <= sizeof (std::uint64_t));

    static T narrow (juce::int64 value) noexcept
    {
        const auto bits = static_cast<std::uint64_t> (value);

        if constexpr (std::is_same_v<Representation, bool>)
        {
            return static_cast<T> (bits != 0);
        }
        else if constexpr (std::is_signed_v<Representation>)
        {
            using Unsigned = std::make_unsigned_t<Representation>;
            const auto low = static_cast<Unsigned> (bits);

            if (low <= static_cast<Unsigned> (std::numeric_limits<Representation>::max()))
                return static_cast<T> (static_cast<Representation> (low));

            // Reinterpret the top half of the unsigned range as negative, without relying on out-of-range casts.
            const auto magnitude = static_cast<Unsigned> (static_cast<Unsigned> (~low) + 1u);
            return static_cast<T> (static_cast<Representation> (-static_cast<juce::int64> (magnitude)));
        }
        else
        {
            return static_cast<T> (static_cast<Representation> (bits));
        }
    }

    static juce::int64 widen (T value) noexcept
    {
        const auto rep = static_cast<Representation> (value);

        if constexpr (std::is_same_v<Representation, bool>)
        {
            return rep ? 1 : 0;
        }
        else if constexpr (std::is_signed_v<Representation>)
        {
            return static_cast<juce::int64> (rep);
        }
        else
        {
            const auto bits = static_cast<std::uint64_t> (rep);

            if (bits <= static_cast<std::uint64_t> (std::numeric_limits<juce::int64>::max()))
                return static_cast<juce::int64> (bits);

            // Values above the signed range come back as negative numbers with the same bits.
            return -static_cast<juce::int64> (~bits) - 1;
        }
    }

    static bool isInRange (T value, T minimum, T maximum) noexcept
    {
        const auto rep = static_cast<Representation> (value);
        return static_cast<Representation> (minimum) <= rep && rep <= static_cast<Representation> (maximum);
    }

    static T clamp (T value, T minimum, T maximum) noexcept
    {
        const auto rep = static_cast<Representation> (value);

        if (rep < static_cast<Representation> (minimum))
            return minimum;

        if (rep > static_cast<Representation> (maximum))
            return maximum;

        return value;
    }
};
