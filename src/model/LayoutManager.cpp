#include "model/LayoutManager.h"

#include "model/Layout.h"
#include "model/LayoutTagInterface.h"
#include "model/LayoutUtils.h"
#include "platform/FolderSync.h"
#include "platform/NativeDialogs.h"
#include "resources/HelperText.h"

#include <cstring>
#include <set>

namespace
{
/** A path as the user's file chooser gives it; a relative one counts from the working folder. */
juce::File fileFromPath (const std::string& filePath)
{
    const auto path = juce::String::fromUTF8 (filePath.data(), static_cast<int> (filePath.size()));
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

/** Layout trees are ten levels deep; anything far deeper is not a layout. */
constexpr int maxElementNesting = 64;

using TextPointer = juce::String::CharPointerType;

bool startsWith (TextPointer p, const char* text)
{
    return p.compareUpTo (juce::CharPointer_ASCII (text), static_cast<int> (std::strlen (text))) == 0;
}

/** Moves p past the next occurrence of the text; false (p at the end) when there is none. */
bool skipPast (TextPointer& p, const char* text)
{
    const auto index = p.indexOf (juce::CharPointer_ASCII (text));

    if (index < 0)
        return false;

    p += index + static_cast<int> (std::strlen (text));
    return true;
}

bool isNameCharacter (juce::juce_wchar c)
{
    return juce::CharacterFunctions::isLetterOrDigit (c) || c == '_' || c == '-' || c == ':' || c == '.';
}

bool skipName (TextPointer& p)
{
    if (!isNameCharacter (*p))
        return false;

    while (isNameCharacter (*p))
        ++p;

    return true;
}

void skipWhitespace (TextPointer& p)
{
    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;
}

/** An entity reference in one of the forms the parser reads in one step: "&name;", "&#123;" or "&#x1F;". */
bool skipEntity (TextPointer& p)
{
    ++p;
    int length = 0;

    if (*p == '#')
    {
        ++p;
        const auto hex = *p == 'x' || *p == 'X';

        if (hex)
            ++p;

        for (; hex ? juce::CharacterFunctions::getHexDigitValue (*p) >= 0 : juce::CharacterFunctions::isDigit (*p); ++p)
            ++length;

        if (length > 8)
            return false;
    }
    else
    {
        for (; juce::CharacterFunctions::isLetter (*p); ++p)
            ++length;
    }

    if (length == 0 || *p != ';')
        return false;

    ++p;
    return true;
}

/** Character data up to the given end (the next '<', or the quote that ends an attribute value), its entities
    well-formed. */
bool skipCharacterData (TextPointer& p, juce::juce_wchar end)
{
    while (!p.isEmpty() && *p != end)
    {
        if (*p == '&')
        {
            if (!skipEntity (p))
                return false;
        }
        else
        {
            ++p;
        }
    }

    return true;
}

/** A start tag after its '<': name, quoted attributes, then '>' or "/>". */
bool skipStartTag (TextPointer& p, bool& isEmptyElement)
{
    if (!skipName (p))
        return false;

    // An attribute given twice is not well-formed; the tree would read the first value and a save keep the last.
    std::set<juce::String> names;

    for (;;)
    {
        const auto hadWhitespace = juce::CharacterFunctions::isWhitespace (*p);
        skipWhitespace (p);

        if (startsWith (p, "/>") || *p == '>')
        {
            isEmptyElement = *p == '/';
            p += isEmptyElement ? 2 : 1;
            return true;
        }

        const auto nameStart = p;

        if (!hadWhitespace || !skipName (p))
            return false;

        // A "base64:" name holds binary data under the name after the prefix.
        if (!names.insert (juce::String (nameStart, p).replace ("base64:", {})).second)
            return false;

        skipWhitespace (p);

        if (p.getAndAdvance() != '=')
            return false;

        skipWhitespace (p);
        const auto quote = p.getAndAdvance();

        if ((quote != '"' && quote != '\'') || !skipCharacterData (p, quote) || p.getAndAdvance() != quote)
            return false;
    }
}

/**
    True when the document is plain markup of the kind this program writes: an optional declaration, comments and
    processing instructions before one root element; inside it only elements with distinct quoted attributes, character
   data with well-formed entity references, comments and CDATA; elements at most maxElementNesting deep.

    JUCE's XML parser is handed nothing else. It carries on after an error from wherever the error left it, so
    malformed input steers it into loops (a processing instruction followed by text inside an element makes it loop
    forever) and into recursion as deep as the file is long (which overflows the stack); a document type
    declaration lets entities expand into elements that no check before the parser sees. Plain markup never reaches
    the parser's error paths, so the nesting counted here is the nesting it recurses into.
*/
bool isPlainMarkup (const juce::String& text)
{
    auto p = text.getCharPointer();
    int depth = 0;

    for (;;)
    {
        if (depth == 0)
            skipWhitespace (p);
        else if (!skipCharacterData (p, '<'))
            return false;

        if (p.isEmpty() || *p != '<')
            return false;

        if (startsWith (p, "<!--"))
        {
            p += 4;

            if (!skipPast (p, "-->"))
                return false;
        }
        else if (startsWith (p, "<?"))
        {
            if (depth > 0 || !skipPast (p, "?>"))
                return false;
        }
        else if (startsWith (p, "<![CDATA["))
        {
            if (depth == 0 || !skipPast (p, "]]>"))
                return false;
        }
        else if (startsWith (p, "</"))
        {
            p += 2;

            if (depth == 0 || !skipName (p))
                return false;

            skipWhitespace (p);

            if (p.getAndAdvance() != '>')
                return false;

            // The parser reads nothing after the root element.
            if (--depth == 0)
                return true;
        }
        else
        {
            ++p;
            bool isEmptyElement = false;

            if (!skipStartTag (p, isEmptyElement))
                return false;

            if (isEmptyElement)
            {
                if (depth == 0)
                    return true;
            }
            else if (++depth > maxElementNesting)
            {
                return false;
            }
        }
    }
}

/**
    Reads a layout file into an XML element, nullptr when it cannot be read or is not well-formed.

    The document is parsed from its text rather than from the file so that the parser has nothing to resolve
    external DTDs and entities against: a layout file cannot pull other files' contents into the layout.
*/
std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file)
{
    if (!file.existsAsFile())
        return nullptr;

    const auto text = file.loadFileAsString();

    if (!isPlainMarkup (text))
        return nullptr;

    return juce::XmlDocument::parse (text);
}

/**
    Writes the bytes to a new file and forces them to the disk. The stream has no buffer of its own, so every write
    reports its own count (a buffered stream drops the count of the write its flush makes, and a disk that fills up
    half-way through would go unnoticed); the file is then read back and compared with what was meant to be in it.
*/
bool writeWholeFile (const juce::File& file, const juce::MemoryOutputStream& document)
{
    {
        juce::FileOutputStream out (file, 0);

        if (!out.openedOk())
            return false;

        if (!out.write (document.getData(), document.getDataSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    juce::MemoryBlock written;

    return file.loadFileAsData (written) && written.getSize() == document.getDataSize() &&
           std::memcmp (written.getData(), document.getData(), document.getDataSize()) == 0;
}

/**
    Writes the document to a new file beside the target, checks that all of it got there, then moves it over the
    target and syncs the folder, so the rename survives a power cut. Any failure before the move leaves the target as
    it was and removes the new file.
*/
bool writeXmlReplacing (const juce::XmlElement& xml, const juce::File& target)
{
    juce::MemoryOutputStream document;
    xml.writeTo (document, juce::XmlElement::TextFormat());

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    if (!writeWholeFile (temporary.getFile(), document))
        return false;

    // A rename: the target is replaced in one step, or not at all.
    if (!temporary.getFile().replaceFileIn (target))
        return false;

    return FolderSync::syncFolder (target.getParentDirectory());
}
} // namespace

LayoutManager::LayoutManager()
    : LayoutManager (RuviZentLayoutInterface::createTreeEmptyLayout (newLayoutName))
{
}

LayoutManager::LayoutManager (juce::ValueTree initialRoot)
{
    adopt (initialRoot);
    loadLayoutTree (std::move (initialRoot));
}

bool LayoutManager::loadLayoutTree (juce::ValueTree newRoot)
{
    if (!RuviZentLayoutInterface::checkTreeValid (newRoot))
    {
        NativeDialogs::get().showMessageBox (loadErrorTitle, getLoadErrorMessage());
        return false;
    }

    adopt (newRoot);
    return true;
}

bool LayoutManager::loadLayout (const std::string& filePath)
{
    const auto xml = readXmlFile (fileFromPath (filePath));

    if (xml == nullptr)
        return false;

    if (!loadLayoutTree (juce::ValueTree::fromXml (*xml)))
        return false;

    layoutPath = filePath;
    return true;
}

bool LayoutManager::saveLayout (const std::string& filePath)
{
    const auto target = fileFromPath (filePath);

    if (target.getFileExtension() != layoutFileExtension)
        return false;

    // The name before the extension; a file called just ".rvl" has none (juce::File would give ".rvl" here).
    const auto fileName = target.getFileName();
    const auto name = fileName.dropLastCharacters (juce::String (layoutFileExtension).length());

    if (name.isEmpty())
        return false;

    // The file gets the new name before the tree does, so a failed write leaves the tree untouched.
    const auto xml = getRootTree().createXml();

    if (xml == nullptr)
        return false;

    // A name read from a file as binary data ("base64:name") is written as text from now on.
    const auto& nameKey = RuviZentLayoutInterface::propLayoutName.property;
    xml->removeAttribute ("base64:" + nameKey.toString());
    xml->setAttribute (nameKey, name);

    if (!writeXmlReplacing (*xml, target))
        return false;

    // The editor marks the layout unsaved on every change, the renaming included, so the flag is cleared after it.
    getRootTree().setProperty (nameKey, name, &undoManager);
    layoutNeedSave = false;
    layoutPath = filePath;
    return true;
}

void LayoutManager::createNewLayout()
{
    if (loadLayoutTree (RuviZentLayoutInterface::createTreeEmptyLayout (newLayoutName)))
        layoutPath.clear();
}

std::uint8_t LayoutManager::getNumGridElementAvailable (bool alt)
{
    const auto record = packCurrentLayout();
    const auto used = record.getNumGridElements (alt ? Layout::Half::Alt : Layout::Half::Main);
    return static_cast<std::uint8_t> (Layout::maxGridElements - used);
}

std::uint8_t LayoutManager::getNumKeyboardsAvailable (bool alt)
{
    const auto record = packCurrentLayout();
    const auto used = record.getNumKeyboards (alt ? Layout::Half::Alt : Layout::Half::Main);
    return static_cast<std::uint8_t> (Layout::maxKeyboards - used);
}

Layout LayoutManager::packCurrentLayout() const
{
    // The conversion keeps at most the record's capacity of each half and counts what it kept. A layout that no
    // longer conforms is not converted: its count bytes stay 0xFF.
    auto record = packed::filled<Layout>();
    const auto layout = currentLayout.getValueTree();

    if (LayoutUtils::generalCheckTreeValid (layout))
        LayoutInterface::createDataStruct (layout, record);

    return record;
}

bool LayoutManager::isLayoutFile (const juce::File& file)
{
    return file.getFileName().endsWithIgnoreCase (layoutFileExtension);
}

juce::String LayoutManager::getLoadErrorMessage()
{
    return "Layout format is not conform, make sure you are using the latest software versions:\n\n " +
           HelperText::downloadLatestTouchFirmwareLink;
}

void LayoutManager::adopt (const juce::ValueTree& newRoot)
{
    const auto isDifferentRoot = newRoot != rootTree;

    // Assigning the handle keeps the listeners that were added to it.
    rootTree = newRoot;
    layoutRoot = RuviZentLayoutInterface (newRoot);
    const LayoutTagInterface layoutTag (layoutRoot.getRevisions().getLastLayoutTagTree());
    currentLayout = layoutTag.getLayout();

    if (isDifferentRoot)
        undoManager.clearUndoHistory();
}
