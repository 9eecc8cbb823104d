// Builds a layout tree of arbitrary shape from the input (node types and property keys of the schema and a few that
// are not, integer and text values) and validates it: validation must not crash, and must give the same answer for
// the tree and for the same tree read back from its XML text, where every value is text.

#include "model/LayoutSchema.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
// Hands out the input bytes in order; once they run out, every read gives 0, so even a short input
// still builds a whole tree, and the loops in makeNode also stop at atEnd.
class ByteReader
{
public:
    ByteReader (const std::uint8_t* d, std::size_t s)
        : data (d)
        , size (s)
    {
    }

    std::uint8_t next() noexcept { return position < size ? data[position++] : 0; }
    bool atEnd() const noexcept { return position >= size; }

    // Reads eight bytes, high byte first: the bytes 00 00 00 00 00 00 01 02 give 258, and if only
    // the byte 01 is left, the seven missing bytes count as zero and give 0x0100000000000000.
    juce::int64 nextInt64() noexcept
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | next();
        return static_cast<juce::int64> (bits);
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

// Fold expressions over the schema pack: each schema adds its tree identifier to types, keeping
// duplicates, and adds each of its property names to keys only once.
template<typename... Schemas>
struct Vocabulary
{
    static void collect (juce::StringArray& types, juce::StringArray& keys)
    {
        (types.add (Schemas::getTreeIdentifier().toString()), ...);
        (
            [&keys]
            {
                for (auto* descriptor : Schemas::getPropArray())
                    keys.addIfNotAlreadyThere (descriptor->getProperty().toString());
            }(),
            ...);
    }
};

struct Names
{
    juce::StringArray types, keys;

    Names()
    {
        WithAllLayoutSchemas<Vocabulary>::collect (types, keys);
        // These are added after the collected names, and addArray keeps duplicates, so a name that
        // is already there is drawn more often; it also means both arrays are never empty, so the
        // modulo in makeNode never divides by zero.
        types.addArray (juce::StringArray{"geometry", "Unknown"});
        keys.addArray (juce::StringArray{"intensity", "initialXValue", "extra"});
    }
};

const Names& names()
{
    // Built once, on the first call, and shared by every later input.
    static const Names instance;
    return instance;
}

juce::String makeText (ByteReader& reader)
{
    // The size minus one leaves out the terminating null, so 15 characters can be drawn, and a
    // text is 0 to 23 of them long.
    static constexpr char alphabet[] = " -+0123456789ax";
    juce::String text;
    for (int length = reader.next() % 24; length > 0; --length)
        text << juce::String::charToString (
            static_cast<juce::juce_wchar> (alphabet[reader.next() % (sizeof (alphabet) - 1)]));
    return text;
}

juce::ValueTree makeNode (ByteReader& reader, int depth)
{
    const auto& vocabulary = names();
    juce::ValueTree node (vocabulary.types[reader.next() % vocabulary.types.size()]);

    // At most 9 properties. Drawing the same key twice overwrites the first value, so a node can
    // end up with fewer.
    for (int n = reader.next() % 10; n > 0 && !reader.atEnd(); --n)
    {
        const juce::Identifier key (vocabulary.keys[reader.next() % vocabulary.keys.size()]);

        // There are three value kinds: a full 64-bit integer, a small signed integer from one byte
        // (0xff gives -1), or a short text.
        switch (reader.next() % 3)
        {
            case 0:
                node.setProperty (key, reader.nextInt64(), nullptr);
                break;
            case 1:
                node.setProperty (key, static_cast<int> (static_cast<std::int8_t> (reader.next())), nullptr);
                break;
            default:
                node.setProperty (key, makeText (reader), nullptr);
                break;
        }
    }

    // The depth limit of 12 bounds the recursion, and each node gets at most 4 children.
    if (depth < 12)
        for (int n = reader.next() % 5; n > 0 && !reader.atEnd(); --n)
            node.appendChild (makeNode (reader, depth + 1), nullptr);

    return node;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    ByteReader reader (data, size);
    const auto tree = makeNode (reader, 0);

    const bool valid = SwitchCheckTreeValid (tree);
    // The XML text stores every property value as a string, so validation is held to give the same
    // answer for 5 and "5".
    const auto reloaded = juce::ValueTree::fromXml (tree.toXmlString());

    if (SwitchCheckTreeValid (reloaded) != valid)
        std::abort();

    return 0;
}
