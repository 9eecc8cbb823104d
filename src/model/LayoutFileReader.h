#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    Reads a ".rvl" layout file into a tree: every element becomes a node of its name, every attribute a property of
    the node (as text; a "base64:" attribute as the binary data it encodes, under the name after the prefix), child
    elements become child nodes in their order, and character data, comments and CDATA sections are left out. This
    is exactly the tree juce::ValueTree::fromXml makes of the document, so whatever the program writes reads back as
    the tree it was written from.

    The document must be well-formed XML in UTF-8 (whatever encoding it declares), and besides: no document type
    declaration (so no entity of its own: only the predefined entities and character references), no processing
    instruction after the root element has begun, no attribute given twice (a "base64:" attribute counts under the
    name after the prefix), elements at most maxElementNesting deep and with at most maxAttributesPerElement
    attributes, at most maxDistinctNames names of elements and attributes. Anything else is refused as a whole.

    One exception to XML 1.0: references to the control characters 1-31 that XML forbids (&#1;), which files
    written before LayoutFileText's form hold, are taken. Every attribute is read back through LayoutFileText, so
    the texts that the program saved read back exactly as they were.
*/
class LayoutFileReader
{
public:
    /** Layout trees are ten levels deep; anything far deeper is not a layout. */
    static constexpr int maxElementNesting = 64;

    /** A layout node holds a few dozen properties at most. Every property set looks through those already there,
        so this bounds the time a node takes (150,000 attributes on one element would take seconds). */
    static constexpr int maxAttributesPerElement = 1024;

    /** Element and attribute names of a layout number a few hundred. Each new name joins JUCE's pool of identifiers,
        which takes the longer the more it holds (450,000 names would take more than a minute). */
    static constexpr int maxDistinctNames = 4096;

    /** The tree of the file's document; an invalid tree when the file cannot be read or is refused. */
    static juce::ValueTree readFile (const juce::File& file);
};
