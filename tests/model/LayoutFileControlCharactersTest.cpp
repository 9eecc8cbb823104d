// Texts with control characters in ".rvl" files: whatever the program saves opens again as it was, the file stays
// XML 1.0, and files that hold such characters as references (&#1;, as JUCE's own writer put them) open too.

#include "model/LayoutFileText.h"
#include "model/LayoutManager.h"
#include "support/FakeNativeDialogs.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

#include <regex>

using testsupport::FakeNativeDialogs;

namespace
{
/** Where a text property sits: the child indices from the root down, and its key. */
struct TextProperty
{
    std::vector<int> path;
    juce::Identifier key;
};

juce::ValueTree nodeAt (juce::ValueTree root, const std::vector<int>& path)
{
    for (const auto index : path)
        root = root.getChild (index);
    return root;
}

/** Every text property of the tree (in a tree built in memory, only texts are strings). */
void collectTextProperties (const juce::ValueTree& node, std::vector<int>& path, std::vector<TextProperty>& found)
{
    for (int i = 0; i < node.getNumProperties(); ++i)
    {
        const auto key = node.getPropertyName (i);
        if (node[key].isString())
            found.push_back ({path, key});
    }

    for (int i = 0; i < node.getNumChildren(); ++i)
    {
        path.push_back (i);
        collectTextProperties (node.getChild (i), path, found);
        path.pop_back();
    }
}

/** A layout with a node of every type, every text property and one text attribute the schema does not list. */
juce::ValueTree makeLayoutWithTexts (std::vector<TextProperty>& texts)
{
    auto root = testsupport::makeFullRootTree();
    // The layout tag: an attribute unknown to the schema is kept and written again, so it is a text like the others.
    root.getChildWithName ("Revisions").getChild (0).setProperty ("remark", "a remark", nullptr);

    std::vector<int> path;
    collectTextProperties (root, path, texts);
    return root;
}

juce::String keysOf (const std::vector<TextProperty>& texts)
{
    juce::StringArray keys;
    for (const auto& text : texts)
        keys.addIfNotAlreadyThere (text.key.toString());
    keys.sort (false);
    return keys.joinIntoString (" ");
}

/** A text with the character at its start, in its middle, twice at its end. */
juce::String textWith (juce::juce_wchar c, const juce::Identifier& key)
{
    return juce::String::charToString (c) + key.toString() + juce::String::charToString (c) + "x" +
           juce::String::charToString (c) + juce::String::charToString (c);
}

bool isForbiddenInXml (std::uint32_t c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0a && c != 0x0d) || (c >= 0xd800 && c <= 0xdfff) || c == 0xfffe ||
           c == 0xffff || c > 0x10ffff;
}

/** What of the file XML 1.0 does not allow: a raw control byte or a reference to a character it forbids. */
std::vector<std::string> notXml10 (const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (file.loadFileAsData (bytes));
    const std::string text (static_cast<const char*> (bytes.getData()), bytes.getSize());
    std::vector<std::string> faults;

    for (const auto c : text)
        if ((unsigned char) c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            faults.push_back ("raw byte " + std::to_string ((int) (unsigned char) c));

    const std::regex reference ("&#(x[0-9a-fA-F]+|[0-9]+);");
    for (auto it = std::sregex_iterator (text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it)
    {
        const auto digits = (*it)[1].str();
        const auto code = digits[0] == 'x' ? std::stoul (digits.substr (1), nullptr, 16) : std::stoul (digits);
        if (isForbiddenInXml ((std::uint32_t) code))
            faults.push_back (it->str());
    }
    return faults;
}

/** Every character of the table: the controls and DEL. */
std::vector<juce::juce_wchar> controlCharacters()
{
    std::vector<juce::juce_wchar> characters;
    for (juce::juce_wchar c = 1; c < 32; ++c)
        characters.push_back (c);
    characters.push_back (127);
    return characters;
}

struct LayoutFileControlCharacters : ::testing::Test
{
    juce::File file (const juce::String& name) const { return folder.getFile().getChildFile (name); }

    FakeNativeDialogs dialogs;
    juce::TemporaryFile folder;

    void SetUp() override { ASSERT_TRUE (folder.getFile().createDirectory()); }
    void TearDown() override { folder.getFile().deleteRecursively(); }
};
} // namespace

TEST_F (LayoutFileControlCharacters, EveryControlCharacterInEveryTextIsSavedAndOpensAgainIdentical)
{
    std::vector<TextProperty> texts;
    const auto original = makeLayoutWithTexts (texts);
    ASSERT_EQ (keysOf (texts), "commit date name remark tagName");

    for (const auto c : controlCharacters())
    {
        SCOPED_TRACE ("character " + std::to_string ((int) c));
        LayoutManager manager (original.createCopy());
        for (const auto& text : texts)
            nodeAt (manager.getRootTree(), text.path).setProperty (text.key, textWith (c, text.key), nullptr);

        // The root's name is the file's name.
        const auto name = "Layout" + juce::String::charToString (c) + "name" + juce::String::charToString (c);
        const auto target = file (name + ".rvl");
        ASSERT_TRUE (manager.saveLayout (target.getFullPathName().toStdString()));
        EXPECT_EQ (notXml10 (target), std::vector<std::string>());

        LayoutManager reopened;
        ASSERT_TRUE (reopened.loadLayout (target.getFullPathName().toStdString()));
        EXPECT_TRUE (dialogs.getCalls().empty());

        for (const auto& text : texts)
        {
            const auto expected =
                text.key == juce::Identifier ("name") && text.path.empty() ? name : textWith (c, text.key);
            const auto read = nodeAt (reopened.getRootTree(), text.path)[text.key];
            EXPECT_TRUE (read.isString()) << text.key.toString();
            EXPECT_EQ (read.toString(), expected) << text.key.toString();
        }
    }
}

TEST_F (LayoutFileControlCharacters, TextsHoldingThePrivateCharactersOfTheFileFormReadBackAsThemselves)
{
    const juce::juce_wchar base = LayoutFileText::privateBase;
    const std::vector<std::vector<juce::juce_wchar>> cases = {
        {base},
        {base, base},
        {base + 1},
        {base + 31},
        {base, base + 1},
        {base + 1, 1},
        {'a', base, 'b'},
        {base + 32, base + 9, base + 10, base + 13},
        {1, base, 31, base + 31, base},
        {0xe0ff, 0x1f600, 0xe9},
    };

    for (const auto& characters : cases)
    {
        juce::String text;
        for (const auto c : characters)
            text += c;
        SCOPED_TRACE (text.toUTF8().getAddress());

        EXPECT_EQ (LayoutFileText::fromFileText (LayoutFileText::toFileText (text)), text);

        LayoutManager manager (testsupport::makeFullRootTree());
        auto tag = manager.getRootTree().getChildWithName ("Revisions").getChild (0);
        tag.setProperty ("tagName", text, nullptr);
        const auto target = file ("private.rvl");
        ASSERT_TRUE (manager.saveLayout (target.getFullPathName().toStdString()));
        EXPECT_EQ (notXml10 (target), std::vector<std::string>());

        LayoutManager reopened;
        ASSERT_TRUE (reopened.loadLayout (target.getFullPathName().toStdString()));
        EXPECT_EQ (reopened.getRootTree().getChildWithName ("Revisions").getChild (0)["tagName"].toString(), text);
    }
}

TEST_F (LayoutFileControlCharacters, FilesThatHoldControlCharactersAsReferencesOpen)
{
    // What JUCE's own writer makes of a tree: every control character as a reference like &#1;.
    std::vector<TextProperty> texts;
    auto root = makeLayoutWithTexts (texts);
    juce::String all;
    for (const auto c : controlCharacters())
        all += c;
    for (const auto& text : texts)
        nodeAt (root, text.path).setProperty (text.key, text.key.toString() + all, nullptr);

    const auto written = file ("written before.rvl");
    ASSERT_TRUE (root.createXml()->writeTo (written));
    ASSERT_TRUE (written.loadFileAsString().contains ("&#1;"));

    LayoutManager manager;
    ASSERT_TRUE (manager.loadLayout (written.getFullPathName().toStdString()));
    EXPECT_TRUE (dialogs.getCalls().empty());
    for (const auto& text : texts)
        EXPECT_EQ (nodeAt (manager.getRootTree(), text.path)[text.key].toString(), text.key.toString() + all)
            << text.key.toString();

    // References written by hand: hexadecimal in either letter case, leading zeros; and beside them references
    // that stay as they are.
    auto handWritten = written.loadFileAsString();
    const auto at = handWritten.indexOf ("tagName=\"");
    ASSERT_GE (at, 0);
    const auto end = handWritten.indexOfChar (at + 9, '"');
    handWritten = handWritten.replaceSection (
        at, end + 1 - at, "tagName=\"a&#x1f;b&#X;&#0001;c&#x1F;&#x0d;&#65;&amp;#2;&#127;\"");
    const auto byHand = file ("by hand.rvl");
    ASSERT_TRUE (byHand.replaceWithText (handWritten));
    // "&#X;" is no reference: the file is refused as a whole, like any file that is not XML.
    EXPECT_FALSE (manager.loadLayout (byHand.getFullPathName().toStdString()));

    handWritten = handWritten.replace ("&#X;", "");
    ASSERT_TRUE (byHand.replaceWithText (handWritten));
    ASSERT_TRUE (manager.loadLayout (byHand.getFullPathName().toStdString()));
    const auto tagName = manager.getRootTree().getChildWithName ("Revisions").getChild (0)["tagName"].toString();
    EXPECT_EQ (tagName,
               juce::String ("a\x1f"
                             "b\x01"
                             "c\x1f\rA&#2;\x7f"));

    // Saved again, it is written in the legal form and reads back the same.
    const auto again = file ("again.rvl");
    ASSERT_TRUE (manager.saveLayout (again.getFullPathName().toStdString()));
    EXPECT_EQ (notXml10 (again), std::vector<std::string>());
    LayoutManager reopened;
    ASSERT_TRUE (reopened.loadLayout (again.getFullPathName().toStdString()));
    EXPECT_EQ (reopened.getRootTree().getChildWithName ("Revisions").getChild (0)["tagName"].toString(), tagName);
    EXPECT_TRUE (dialogs.getCalls().empty());
}

TEST_F (LayoutFileControlCharacters, AReferenceCutByTheEndOfAPieceOfTheFileIsStillRead)
{
    // The file is read in pieces of 64 KiB: a long attribute before the name moves a reference across that line,
    // one character further each time.
    auto root = testsupport::makeMinimalRootTree();
    root.setProperty ("name", juce::String ("before") + juce::juce_wchar (17) + "after", nullptr);
    const auto document = root.createXml()->toString();
    const juce::String rootStart = "<RivuZentLayout ";
    ASSERT_TRUE (document.contains (rootStart));
    ASSERT_TRUE (document.contains ("&#17;"));

    constexpr int pieceSize = 1 << 16;
    for (int cut = 0; cut <= 5; ++cut)
    {
        SCOPED_TRACE (cut);
        const auto withPadding = [&] (int length) {
            return document.replace (rootStart,
                                     rootStart + "padding=\"" + juce::String::repeatedString ("p", length) + "\" ");
        };
        // The reference starts this many bytes before the end of the first piece.
        const auto shortest = withPadding (0);
        const auto padding = pieceSize - cut - shortest.indexOf ("&#17;");
        ASSERT_GT (padding, 0);
        const auto text = withPadding (padding);
        ASSERT_EQ (text.indexOf ("&#17;"), pieceSize - cut);

        const auto cutFile = file ("cut.rvl");
        ASSERT_TRUE (cutFile.replaceWithText (text));
        LayoutManager manager;
        ASSERT_TRUE (manager.loadLayout (cutFile.getFullPathName().toStdString()));
        EXPECT_EQ (manager.getRootTree()["name"].toString(), juce::String ("before") + juce::juce_wchar (17) + "after");
    }
}

TEST (LayoutFileTextRewrite, ReferencesToForbiddenCharactersBecomeThePrivateFormAndNothingElseChanges)
{
    struct Case
    {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"&#1;", "\xee\x80\x81"},
        {"&#x1f;&#31;&#0000031;", "\xee\x80\x9f\xee\x80\x9f\xee\x80\x9f"},
        {"&#9;&#10;&#13;&#127;&#32;&#0;&#x110001;", "&#9;&#10;&#13;&#127;&#32;&#0;&#x110001;"},
        {"&amp;#1; &#; &#x; &#1 &#X1; &", "&amp;#1; &#; &#x; &#1 &#X1; &"},
        {"a&&#2;b",
         "a&\xee\x80\x82"
         "b"},
        {"<!-- &#3; -->", "<!-- \xee\x80\x83 -->"},
    };
    for (const auto& c : cases)
    {
        // Whole, and in pieces of every size.
        for (std::size_t piece = 1; piece <= c.in.size(); ++piece)
        {
            std::string pending, out;
            for (std::size_t at = 0; at < c.in.size(); at += piece)
                LayoutFileText::rewriteReferences (
                    c.in.data() + at, std::min (piece, c.in.size() - at), pending, false, out);
            LayoutFileText::rewriteReferences (nullptr, 0, pending, true, out);
            EXPECT_EQ (out, c.out) << c.in << " in pieces of " << piece;
            EXPECT_TRUE (pending.empty());
        }
    }
}
