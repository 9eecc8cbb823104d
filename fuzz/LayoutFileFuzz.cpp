// Any bytes as a layout file: opening never crashes, a refused file leaves the open layout exactly as it was, and
// a layout that opens is saved and opens again as the same layout.

#include "model/LayoutManager.h"
#include "platform/SilentNativeDialogs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

void checkThat (bool condition, const char* what)
{
    if (!condition)
    {
        std::fprintf (stderr, "check failed: %s\n", what);
        std::abort();
    }
}

#define check(condition) checkThat ((condition), #condition)

/** A folder of this run's own for the input and output files, removed when the run ends. */
const juce::File& scratchFolder()
{
    struct Folder
    {
        Folder()
            : file (juce::File::getSpecialLocation (juce::File::tempDirectory)
                        .getNonexistentChildFile ("LayoutFileFuzz", {}, false))
        {
            file.createDirectory();
        }
        ~Folder() { file.deleteRecursively(); }

        juce::File file;
    };

    static const Folder folder;
    return folder.file;
}

std::string pathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static SilentNativeDialogs dialogs;
    static const NativeDialogs::ScopedOverride silence (dialogs);

    const auto input = scratchFolder().getChildFile ("Input.rvl");

    if (!input.replaceWithData (data, size) && size > 0)
        return 0;

    LayoutManager manager;
    check (dialogs.messageBoxes == 0);
    manager.layoutPath = "previous.rvl";
    manager.layoutNeedSave = true;

    const auto rootBefore = manager.getRootTree();
    const auto layoutBefore = manager.currentLayout.getValueTree();
    const auto textBefore = rootBefore.toXmlString();

    if (!manager.loadLayout (pathOf (input)))
    {
        check (manager.getRootTree() == rootBefore);
        check (manager.currentLayout.getValueTree() == layoutBefore);
        check (manager.getRootTree().toXmlString() == textBefore);
        check (manager.layoutPath == "previous.rvl");
        check (manager.layoutNeedSave);
        dialogs.messageBoxes = 0;
        return 0;
    }

    check (dialogs.messageBoxes == 0);
    check (RuviZentLayoutInterface::checkTreeValid (manager.getRootTree()));
    check (manager.layoutPath == pathOf (input));
    check (!manager.undoManager.canUndo());

    const auto output = scratchFolder().getChildFile ("Output.rvl");
    check (manager.saveLayout (pathOf (output)));
    check (!manager.layoutNeedSave);

    LayoutManager reopened;
    check (reopened.loadLayout (pathOf (output)));
    check (reopened.getRootTree().isEquivalentTo (manager.getRootTree()));
    return 0;
}
