#include "model/LayoutFileText.h"

namespace
{
/** The characters XML 1.0 does not allow, not even as a reference, that a juce::String can hold. */
bool isForbiddenInXml (juce::juce_wchar c)
{
    return c >= 1 && c <= 31 && c != '\t' && c != '\n' && c != '\r';
}

bool isPrivateForm (juce::juce_wchar c)
{
    return c >= LayoutFileText::privateBase && c <= LayoutFileText::privateBase + 31;
}

/** True when some character of the text matches; most texts (numbers, names) hold none, and are left as they are. */
template<typename Predicate>
bool holdsAny (const juce::String& text, Predicate matches)
{
    for (auto p = text.getCharPointer(); !p.isEmpty();)
        if (matches (p.getAndAdvance()))
            return true;
    return false;
}

bool needsFileForm (juce::juce_wchar c)
{
    return isForbiddenInXml (c) || isPrivateForm (c);
}

enum class Reference
{
    complete,
    incomplete, // the piece ends before the reference could end
    none
};

/** Longer references (leading zeros without end) are passed on for the parser to judge. */
constexpr std::size_t maxReferenceLength = 32;

int digitValue (char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/** Reads "&#digits;" or "&#xhex;" starting at the ampersand. */
Reference readReference (const std::string& text, std::size_t at, std::uint32_t& code, std::size_t& length)
{
    auto p = at + 1;
    const auto end = text.size();

    if (p >= end)
        return Reference::incomplete;
    if (text[p++] != '#')
        return Reference::none;
    if (p >= end)
        return Reference::incomplete;

    const auto hex = text[p] == 'x';
    if (hex)
        ++p;

    std::uint32_t value = 0;
    std::size_t digits = 0;

    for (; p < end; ++p)
    {
        if (p - at >= maxReferenceLength)
            return Reference::none;

        const auto digit = digitValue (text[p], hex);
        if (digit < 0)
            break;

        // Anything past 0x10FFFF is no character; the parser refuses it, so it only has to stay large here.
        value = std::min<std::uint32_t> (value * (hex ? 16u : 10u) + (std::uint32_t) digit, 0x110000u);
        ++digits;
    }

    if (p >= end)
        return Reference::incomplete;
    if (digits == 0 || text[p] != ';')
        return Reference::none;

    code = value;
    length = p + 1 - at;
    return Reference::complete;
}

/** The UTF-8 bytes of the private form of a control character (U+E000 + code: EE 80 80+code). */
void appendPrivateForm (std::string& out, std::uint32_t code)
{
    out.push_back ((char) 0xee);
    out.push_back ((char) 0x80);
    out.push_back ((char) (0x80 + code));
}
} // namespace

juce::String LayoutFileText::toFileText (const juce::String& text)
{
    if (!holdsAny (text, needsFileForm))
        return text;

    juce::String result;
    result.preallocateBytes (text.getNumBytesAsUTF8() + 8);

    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (isForbiddenInXml (c))
        {
            result += (juce::juce_wchar) (privateBase + c);
        }
        else
        {
            if (isPrivateForm (c))
                result += privateBase;
            result += c;
        }
    }

    return result;
}

juce::String LayoutFileText::fromFileText (const juce::String& fileText)
{
    if (!holdsAny (fileText, isPrivateForm))
        return fileText;

    auto p = fileText.getCharPointer();

    juce::String result;
    result.preallocateBytes (fileText.getNumBytesAsUTF8());

    while (!p.isEmpty())
    {
        const auto c = p.getAndAdvance();

        if (c == privateBase)
        {
            // The marker makes the next private-form character stand for itself; alone it is itself.
            if (isPrivateForm (*p))
                result += p.getAndAdvance();
            else
                result += c;
        }
        else if (isPrivateForm (c))
        {
            result += (juce::juce_wchar) (c - privateBase);
        }
        else
        {
            result += c;
        }
    }

    return result;
}

void LayoutFileText::toFileText (juce::XmlElement& element)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        const auto& value = element.getAttributeValue (i);

        if (holdsAny (value, needsFileForm))
            element.setAttribute (element.getAttributeName (i), toFileText (value));
    }

    for (auto* child : element.getChildIterator())
        toFileText (*child);
}

void LayoutFileText::rewriteReferences (
    const char* data, std::size_t size, std::string& pending, bool isFinal, std::string& out)
{
    std::string text = std::move (pending);
    pending.clear();
    if (size > 0)
        text.append (data, size);

    std::size_t i = 0;

    while (i < text.size())
    {
        const auto ampersand = text.find ('&', i);

        if (ampersand == std::string::npos)
        {
            out.append (text, i, std::string::npos);
            return;
        }

        out.append (text, i, ampersand - i);

        std::uint32_t code = 0;
        std::size_t length = 0;
        const auto reference = readReference (text, ampersand, code, length);

        if (reference == Reference::incomplete && !isFinal)
        {
            pending.assign (text, ampersand, std::string::npos);
            return;
        }

        if (reference != Reference::complete)
        {
            out.push_back ('&');
            i = ampersand + 1;
            continue;
        }

        if (isForbiddenInXml ((juce::juce_wchar) code))
            appendPrivateForm (out, code);
        else
            out.append (text, ampersand, length);

        i = ampersand + length;
    }
}
