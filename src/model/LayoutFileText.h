#pragma once

#include <juce_core/juce_core.h>

#include <string>

/**
    How the texts of a layout (its name, a tag's name and date, a version's commit text, any attribute at all) are
    kept in a ".rvl" file, so that every text opens again as it was saved while the file stays XML 1.0 that any
    reader takes.

    XML 1.0 has no way to write the control characters 1-8, 11, 12 and 14-31, not even as character references,
    yet a device's commit text or a file name may hold them. They are written as the private-use characters
    U+E001 to U+E01F (U+E000 + the code), which the writer puts down as character references like any character
    beyond ASCII (&#57345;). A text's own character of U+E000 to U+E01F is written after the marker U+E000, so it
    reads back as itself. Tab, line feed, carriage return and 127 are legal XML characters and need nothing: they
    are written as references (&#9; &#10; &#13; &#127;), which attribute normalisation leaves alone.

    Files written before this form hold such control characters as references like &#1;, which XML 1.0 forbids;
    the reader turns those into the same private form before the parser sees them (see rewriteReferences).
*/
class LayoutFileText
{
public:
    /** The text as the file keeps it. */
    static juce::String toFileText (const juce::String& text);

    /** The text that the file's form stands for; the reverse of toFileText. */
    static juce::String fromFileText (const juce::String& fileText);

    /** Puts every attribute of the element and of all elements below it into the file's form. */
    static void toFileText (juce::XmlElement& element);

    /**
        Rewrites the character references to the control characters that XML 1.0 forbids (&#1; or &#x1; up to 31,
        without 9, 10 and 13) into the UTF-8 bytes of their private form, for a document read in pieces. A reference
        that the end of a piece cuts off is held back in `pending` and finished with the next piece; the last piece
        (isFinal) lets go of whatever is held. Everything else passes as it is.
    */
    static void
    rewriteReferences (const char* data, std::size_t size, std::string& pending, bool isFinal, std::string& out);

    /** The first of the private-use characters that the file's form uses. */
    static constexpr juce::juce_wchar privateBase = 0xe000;
};
