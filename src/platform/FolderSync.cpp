#include "platform/FolderSync.h"

#if JUCE_LINUX || JUCE_BSD || JUCE_MAC
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace FolderSync
{
bool syncFolder (const juce::File& folder)
{
#if JUCE_LINUX || JUCE_BSD || JUCE_MAC
    const auto fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (fd < 0)
        return true;

    auto synced = ::fsync (fd) == 0;

    // Some file systems cannot sync a folder at all; their renames are as safe as they get.
    if (!synced && (errno == EINVAL || errno == ENOTSUP))
        synced = true;

    ::close (fd);
    return synced;
#else
    juce::ignoreUnused (folder);
    return true;
#endif
}
} // namespace FolderSync
