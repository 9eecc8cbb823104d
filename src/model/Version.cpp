#include "model/Version.h"

namespace
{
/** Length of the UTF-8 sequence at `bytes[0]` when it is complete within `available` bytes and valid (no
    overlong forms, no surrogates, nothing above U+10FFFF); 0 otherwise. */
std::size_t validSequenceLength (const std::uint8_t* bytes, std::size_t available) noexcept
{
    const auto lead = bytes[0];
    std::size_t length = 0;
    std::uint8_t secondMin = 0x80, secondMax = 0xBF;

    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0)
            secondMin = 0xA0;
        else if (lead == 0xED)
            secondMax = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        if (lead == 0xF0)
            secondMin = 0x90;
        else if (lead == 0xF4)
            secondMax = 0x8F;
    }
    else
        return 0;

    if (length > available)
        return 0;
    if (bytes[1] < secondMin || bytes[1] > secondMax)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (bytes[i] < 0x80 || bytes[i] > 0xBF)
            return 0;
    return length;
}

/** Length of the UTF-8 character that starts with `lead`, for text JUCE has encoded (always valid). */
std::size_t encodedLength (std::uint8_t lead) noexcept
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}
} // namespace

juce::String Version::getCommit() const
{
    std::size_t end = 0;
    while (end < commitSize && commit[end] != 0x00 && commit[end] != 0xFF)
    {
        const auto length = validSequenceLength (commit + end, commitSize - end);
        if (length == 0)
            break;
        end += length;
    }
    return juce::String::fromUTF8 (reinterpret_cast<const char*> (commit), static_cast<int> (end));
}

void Version::setCommit (const juce::String& text)
{
    const auto utf8 = text.toUTF8();
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (utf8.getAddress());
    const auto numBytes = utf8.sizeInBytes() - 1; // without the terminating zero

    std::size_t written = 0;
    while (written < numBytes)
    {
        const auto length = encodedLength (bytes[written]);
        if (written + length > commitSize || written + length > numBytes)
            break; // never half a character
        std::memcpy (commit + written, bytes + written, length);
        written += length;
    }
}
