#include "model/LayoutManager.h"

#include "model/LayoutTagInterface.h"
#include "platform/NativeDialogs.h"
#include "resources/HelperText.h"

#include <cstring>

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

/** Moves p past the next occurrence of the text (or to the end). */
void skipPast (juce::String::CharPointerType& p, const char* text)
{
    const auto length = static_cast<int> (std::strlen (text));

    while (!p.isEmpty() && p.compareUpTo (juce::CharPointer_ASCII (text), length) != 0)
        ++p;

    for (int i = 0; i < length && !p.isEmpty(); ++i)
        ++p;
}

/**
    True when the elements of the document nest deeper than the limit. JUCE's XML parser recurses once per level,
    so a crafted file of a few hundred kilobytes of nested elements would overflow the stack; such a file is refused
    before it is parsed. Counts the way the parser reads: comments, CDATA, processing instructions, declarations
    and quoted attribute values open no element, and an unmatched closing tag never lowers the count below zero.
*/
bool nestsDeeperThan (const juce::String& text, int limit)
{
    auto p = text.getCharPointer();
    int depth = 0;

    while (!p.isEmpty())
    {
        if (p.getAndAdvance() != '<')
            continue;

        if (*p == '/')
        {
            depth = juce::jmax (0, depth - 1);
            skipPast (p, ">");
        }
        else if (*p == '?')
        {
            skipPast (p, "?>");
        }
        else if (p.compareUpTo (juce::CharPointer_ASCII ("!--"), 3) == 0)
        {
            skipPast (p, "-->");
        }
        else if (p.compareUpTo (juce::CharPointer_ASCII ("![CDATA["), 8) == 0)
        {
            skipPast (p, "]]>");
        }
        else if (*p == '!')
        {
            // A declaration such as a DOCTYPE, whose internal subset holds declarations of its own.
            for (int brackets = 0; !p.isEmpty(); ++p)
            {
                if (*p == '[')
                    ++brackets;
                else if (*p == ']')
                    --brackets;
                else if (*p == '>' && brackets <= 0)
                    break;
            }
        }
        else
        {
            juce::juce_wchar last = 0;

            while (!p.isEmpty() && *p != '>')
            {
                const auto c = p.getAndAdvance();

                if (c == '"' || c == '\'')
                    skipPast (p, c == '"' ? "\"" : "'");

                last = c;
            }

            if (last != '/' && ++depth > limit)
                return true;
        }
    }

    return false;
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

    if (nestsDeeperThan (text, maxElementNesting))
        return nullptr;

    return juce::XmlDocument::parse (text);
}

/**
    Writes the document to a new file beside the target, checking the write and the flush, then moves it over the
    target. Any failure leaves the target as it was and removes the new file.
*/
bool writeXmlReplacing (const juce::XmlElement& xml, const juce::File& target)
{
    juce::MemoryOutputStream text;
    xml.writeTo (text, juce::XmlElement::TextFormat());

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (!out.openedOk())
            return false;

        if (!out.write (text.getData(), text.getDataSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    // A rename: the target is replaced in one step, or not at all.
    return temporary.getFile().replaceFileIn (target);
}
} // namespace

LayoutManager::LayoutManager (juce::ValueTree rootTree)
    : layoutRoot (rootTree)
{
    adopt (rootTree);
    loadLayoutTree (std::move (rootTree));
}

bool LayoutManager::loadLayoutTree (juce::ValueTree rootTree)
{
    if (!RuviZentLayoutInterface::checkTreeValid (rootTree))
    {
        NativeDialogs::get().showMessageBox (loadErrorTitle, getLoadErrorMessage());
        return false;
    }

    adopt (rootTree);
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

    xml->setAttribute (RuviZentLayoutInterface::propLayoutName.property, name);

    if (!writeXmlReplacing (*xml, target))
        return false;

    // The editor marks the layout unsaved on every change, the renaming included, so the flag is cleared after it.
    getRootTree().setProperty (RuviZentLayoutInterface::propLayoutName.property, name, &undoManager);
    layoutNeedSave = false;
    layoutPath = filePath;
    return true;
}

bool LayoutManager::isLayoutFile (const juce::File& file)
{
    return file.getFileName().endsWithIgnoreCase (layoutFileExtension);
}

juce::ValueTree& LayoutManager::getRootTree() noexcept
{
    // The view only hands out a const reference; the handle itself is this manager's own, so it may be changed.
    return const_cast<juce::ValueTree&> (layoutRoot.getValueTree());
}

juce::String LayoutManager::getLoadErrorMessage()
{
    return "Layout format is not conform, make sure you are using the latest software versions:\n\n " +
           HelperText::downloadLatestTouchFirmwareLink;
}

void LayoutManager::adopt (const juce::ValueTree& rootTree)
{
    const auto isDifferentRoot = rootTree != layoutRoot.getValueTree();

    // Assigning the views assigns the handles they hold, so listeners on those handles stay attached.
    layoutRoot = RuviZentLayoutInterface (rootTree);
    const LayoutTagInterface layoutTag (
        layoutRoot.getRevisions().getValueTree().getChildWithName (LayoutTagInterface::treeIdentifer));
    currentLayout = layoutTag.getLayout();

    if (isDifferentRoot)
        undoManager.clearUndoHistory();
}
