#include "PropertyHolderBase.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Implements the two helpers every descriptor uses: reading a stored property as a 64-bit integer
// and turning a key into an identifier.
juce::int64 PropertyHolderBase::readInt64 (const juce::var& value) noexcept
{
    if (value.isString())
    {
        const auto text = value.toString();
        auto p = text.getCharPointer().findEndOfWhitespace();
        const bool negative = *p == '-';

        if (negative)
            ++p;

        std::uint64_t magnitude = 0;

        for (;;)
        {
            const auto c = p.getAndAdvance();

            if (c < '0' || c > '9')
                break;

            // Unsigned arithmetic wraps modulo 2^64 on long digit strings instead of overflowing.
            magnitude = magnitude * 10u + static_cast<std::uint64_t> (c - '0');
        }

        // Example: "-5" gives magnitude 5 and bits 2^64 - 5, which is above the signed maximum, so
        // the branch below returns -(4) - 1 = -5.
        const auto bits = negative ? ~magnitude + 1u : magnitude;

        if (bits <= static_cast<std::uint64_t> (std::numeric_limits<juce::int64>::max()))
            return static_cast<juce::int64> (bits);

        // Gives the negative number with the same 64 bits without an out-of-range cast.
        return -static_cast<juce::int64> (~bits) - 1;
    }

    if (value.isDouble())
    {
        // Only a tree built by hand can hold a double; cut it like an integer conversion, saturating at the ends.
        const auto d = static_cast<double> (value);

        if (std::isnan (d))
            return 0;

        // The literal rounds to 2^63 as a double, so 2^63 saturates too; values in range are
        // truncated toward zero, for example -2.7 becomes -2.
        if (d >= 9223372036854775807.0)
            return std::numeric_limits<juce::int64>::max();

        if (d <= -9223372036854775808.0)
            return std::numeric_limits<juce::int64>::min();

        return static_cast<juce::int64> (d);
    }

    return static_cast<juce::int64> (value);
}

juce::Identifier PropertyHolderBase::makeKey (const std::string& key)
{
    // A null identifier is what setValueIntToTree checks for when it skips writing.
    if (key.empty())
        return {};

    return juce::Identifier (juce::String::fromUTF8 (key.data(), static_cast<int> (key.size())));
}
