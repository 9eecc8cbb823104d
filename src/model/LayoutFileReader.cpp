#include "model/LayoutFileReader.h"

#include "model/LayoutFileText.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{
constexpr std::string_view base64Prefix{"base64:"};

bool hasBase64Prefix (std::string_view name)
{
    return name.size() > base64Prefix.size() && name.compare (0, base64Prefix.size(), base64Prefix) == 0;
}

/** The expat callbacks: they build the tree element by element and stop the parser at the first thing refused. */
class TreeBuilder
{
public:
    explicit TreeBuilder (XML_Parser p)
        : parser (p)
    {
        XML_SetUserData (parser, this);
        XML_SetElementHandler (parser, startElement, endElement);
        XML_SetProcessingInstructionHandler (parser, processingInstruction);
        XML_SetStartDoctypeDeclHandler (parser, startDoctype);
    }

    /** The root once the whole document was read and nothing was refused. */
    juce::ValueTree takeRoot() { return refused || !open.empty() ? juce::ValueTree() : root; }

private:
    void refuse()
    {
        refused = true;
        XML_StopParser (parser, XML_FALSE);
    }

    static TreeBuilder& of (void* userData) { return *static_cast<TreeBuilder*> (userData); }

    static void startElement (void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        of (userData).addElement (name, attributes);
    }

    static void endElement (void* userData, const XML_Char*)
    {
        // The parser ends an empty element it has begun even when its start was refused.
        auto& builder = of (userData);

        if (!builder.refused)
            builder.open.pop_back();
    }

    static void processingInstruction (void* userData, const XML_Char*, const XML_Char*)
    {
        // Instructions may stand before the root only: inside it a layout has no use for them.
        auto& builder = of (userData);

        if (builder.root.isValid())
            builder.refuse();
    }

    static void startDoctype (void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        // A document type brings entities of its own, which could expand into anything.
        of (userData).refuse();
    }

    void addElement (const XML_Char* name, const XML_Char** attributes)
    {
        if (static_cast<int> (open.size()) >= LayoutFileReader::maxElementNesting ||
            XML_GetSpecifiedAttributeCount (parser) > 2 * LayoutFileReader::maxAttributesPerElement ||
            hasRepeatedName (attributes))
        {
            refuse();
            return;
        }

        const auto* type = identifierOf (name);

        if (type == nullptr)
            return;

        juce::ValueTree node{*type};

        for (auto** attribute = attributes; *attribute != nullptr; attribute += 2)
            if (!setProperty (node, attribute[0], attribute[1]))
                return;

        if (open.empty())
            root = node;
        else
            open.back().appendChild (node, nullptr);

        open.push_back (node);
    }

    /**
        JUCE writes binary data as "<size>.<base64 characters>" and reads the size first, as a block of zeros that the
        characters then fill. A size that is not a plain number, or more than its characters can fill, is not binary
        data JUCE wrote: taken as it is, a few bytes could ask for gigabytes (or, with a minus sign, for more than
        there is).
    */
    static bool holdsItsSize (std::string_view value)
    {
        const auto dot = value.find ('.');

        if (dot == std::string_view::npos || dot == 0 || dot > 10)
            return false;

        std::uint64_t size = 0;

        for (const auto c : value.substr (0, dot))
        {
            if (c < '0' || c > '9')
                return false;

            size = size * 10 + static_cast<std::uint64_t> (c - '0');
        }

        // Six bits a character; the decoder counts bits in an int.
        const auto numCharacters = static_cast<std::uint64_t> (value.size() - dot - 1);
        return numCharacters <= std::numeric_limits<int>::max() / 6 && size * 8 <= numCharacters * 6;
    }

    /** As juce::ValueTree::fromXml has it: a "base64:" attribute that decodes is binary data under the rest of the
        name, anything else is text (see holdsItsSize). False when the name is one too many. */
    bool setProperty (juce::ValueTree& node, std::string_view name, const XML_Char* value)
    {
        const auto text = LayoutFileText::fromFileText (juce::String::fromUTF8 (value));

        if (hasBase64Prefix (name))
        {
            juce::MemoryBlock data;

            if (holdsItsSize (value) && data.fromBase64Encoding (text))
            {
                const auto* key = identifierOf (name.substr (base64Prefix.size()));

                if (key != nullptr)
                    node.setProperty (*key, data, nullptr);

                return key != nullptr;
            }
        }

        const auto* key = identifierOf (name);

        if (key != nullptr)
            node.setProperty (*key, text, nullptr);

        return key != nullptr;
    }

    /** The identifier of a name of this document. Every new name goes into JUCE's pool of identifiers, which takes
        longer the more it holds, so a document may use only so many; past that it is refused (nullptr). */
    const juce::Identifier* identifierOf (std::string_view name)
    {
        std::string key (name);
        const auto known = identifiers.find (key);

        if (known != identifiers.end())
            return &known->second;

        if (static_cast<int> (identifiers.size()) >= LayoutFileReader::maxDistinctNames)
        {
            refuse();
            return nullptr;
        }

        juce::Identifier identifier (juce::String::fromUTF8 (name.data(), static_cast<int> (name.size())));
        return &identifiers.emplace (std::move (key), std::move (identifier)).first->second;
    }

    /** The parser refuses a name given twice itself; "base64:name" and "name" it takes for two. */
    static bool hasRepeatedName (const XML_Char** attributes)
    {
        std::vector<std::string_view> keys;
        bool anyBase64 = false;

        for (auto** attribute = attributes; *attribute != nullptr; attribute += 2)
        {
            std::string_view name (*attribute);

            if (hasBase64Prefix (name))
            {
                anyBase64 = true;
                name.remove_prefix (base64Prefix.size());
            }

            keys.push_back (name);
        }

        if (!anyBase64)
            return false;

        std::sort (keys.begin(), keys.end());
        return std::adjacent_find (keys.begin(), keys.end()) != keys.end();
    }

    XML_Parser parser;
    juce::ValueTree root;
    std::vector<juce::ValueTree> open;
    std::unordered_map<std::string, juce::Identifier> identifiers;
    bool refused = false;
};

struct ParserDeleter
{
    void operator() (XML_Parser parser) const { XML_ParserFree (parser); }
};

using ParserPointer = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

/** A parser that reads every document as UTF-8, whatever its declaration says, so invalid UTF-8 is refused. */
ParserPointer createParser()
{
    return ParserPointer (XML_ParserCreate ("UTF-8"));
}
} // namespace

juce::ValueTree LayoutFileReader::readFile (const juce::File& file)
{
    if (!file.existsAsFile())
        return {};

    juce::FileInputStream in (file);

    if (!in.openedOk())
        return {};

    const auto parser = createParser();

    if (parser == nullptr)
        return {};

    TreeBuilder builder (parser.get());
    constexpr int chunkSize = 1 << 16;
    std::vector<char> chunk (chunkSize);
    std::string pending, rewritten;

    for (;;)
    {
        const auto numRead = in.read (chunk.data(), chunkSize);

        if (numRead < 0 || in.getStatus().failed())
            return {};

        const auto isFinal = numRead == 0;
        rewritten.clear();
        LayoutFileText::rewriteReferences (chunk.data(), (std::size_t) numRead, pending, isFinal, rewritten);

        if (rewritten.size() > (std::size_t) std::numeric_limits<int>::max() ||
            XML_Parse (parser.get(), rewritten.data(), (int) rewritten.size(), isFinal ? XML_TRUE : XML_FALSE) !=
                XML_STATUS_OK)
            return {};

        if (isFinal)
            return builder.takeRoot();
    }
}
