// Sanitizer builds of the tests: libX11 builds its locale converters for the first window title of a process and
// keeps them for the life of the library. JUCE unloads libX11 at shut-down, which makes that cache unreachable, and
// LeakSanitizer then reports it although no code of ours owns it. Pinning the library keeps the cache reachable.
//
// X errors: JUCE installs its forgiving X error handler only in a standalone application, which the test binary is
// not, so Xlib's default handler would end the whole test process on any X error. Window tests run side by side on
// one display, and a mouse event makes JUCE walk the display's window tree, where another test's window may vanish
// between listing and querying it (BadWindow). The program itself runs with JUCE's handler, which ignores such
// errors; the tests get the same.

#if defined(__linux__)
#include <dlfcn.h>

namespace
{
using XErrorHandler = int (*) (void* display, void* event);
using SetErrorHandler = XErrorHandler (*) (XErrorHandler);

int ignoreXError (void*, void*)
{
    return 0;
}

const bool x11Pinned = []
{
    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE))
        if (auto* symbol = dlsym (x11, "XSetErrorHandler"))
            reinterpret_cast<SetErrorHandler> (symbol) (ignoreXError);
    return true;
}();
} // namespace
#endif
