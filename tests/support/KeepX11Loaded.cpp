// Sanitizer builds of the tests: libX11 builds its locale converters for the first window title of a process and
// keeps them for the life of the library. JUCE unloads libX11 at shut-down, which makes that cache unreachable, and
// LeakSanitizer then reports it although no code of ours owns it. Pinning the library keeps the cache reachable.

#if defined(__linux__)
#include <dlfcn.h>

namespace
{
const bool x11Pinned = []
{
    dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);
    return true;
}();
} // namespace
#endif
