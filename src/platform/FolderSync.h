#pragma once

#include <juce_core/juce_core.h>

namespace FolderSync
{
/**
    Forces the folder's entries (a file just renamed into it, say) to the disk, so that a power cut cannot undo a
    rename that was already reported as done. Where the system cannot sync a folder (no POSIX, a file system that
    does not sync folders, a folder that cannot be opened for reading) there is nothing more to do and the result is
    true; false only when the system reports that the sync itself failed.
*/
bool syncFolder (const juce::File& folder);
} // namespace FolderSync
