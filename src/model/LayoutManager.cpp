#include "model/LayoutManager.h"

#include "model/Layout.h"
#include "model/LayoutFileReader.h"
#include "model/LayoutFileText.h"
#include "model/LayoutTagInterface.h"
#include "model/LayoutUtils.h"
#include "platform/FolderSync.h"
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
    const auto root = LayoutFileReader::readFile (fileFromPath (filePath));

    if (!root.isValid())
        return false;

    if (!loadLayoutTree (root))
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
    // Control characters in texts are written in a form that XML 1.0 allows and the reader turns back.
    LayoutFileText::toFileText (*xml);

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
