/*
 * Starts the built editor as a separate process and watches it from outside through X11 on Linux:
 * finding its main window, reading pixels, grabbing images, asking it to close and reading its
 * exit status, peak memory and CPU time. Impl holds the process id, the display connection and the
 * window once found. grabWindow, getWindowBounds and pressCloseButton do nothing until
 * waitForWindow or waitForEditorScreen has found a window. reap collects the exit once and keeps
 * the status and peak memory, which cannot be read again afterwards. On other platforms every call
 * reports that nothing started.
 */
#include "support/RunningProgram.h"

#if defined(__linux__)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport
{
// Recognises the editor from three pixels: the bar colour at the middle of y 25 and at (20, 300),
// and the background colour at the middle of y 75. Windows narrower than 1000 are rejected before
// any pixel is read.
bool RunningProgram::showsTheEditorScreen (int width, const std::function<juce::Colour (int, int)>& pixelAt)
{
    if (width < 1000)
        return false;
    const auto bar = juce::Colour (0xff323238);
    const auto background = juce::Colour (0xff242428);
    return pixelAt (width / 2, 25) == bar && pixelAt (width / 2, 75) == background && pixelAt (20, 300) == bar;
}

namespace
{
// Returning 0 lets Xlib carry on instead of ending the process, which is what its default handler
// does.
int ignoreErrors (::Display*, XErrorEvent*)
{
    return 0;
}

/** Windows of other programs may vanish while they are looked at: such errors are expected, not fatal. */
struct IgnoredXErrors
{
    explicit IgnoredXErrors (::Display* d)
        : display (d)
        , previous (XSetErrorHandler (&ignoreErrors))
    {
    }
    ~IgnoredXErrors()
    {
        // Syncs before restoring, so errors from requests still queued arrive while they are still
        // ignored.
        XSync (display, False);
        XSetErrorHandler (previous);
    }
    ::Display* display;
    int (*previous) (::Display*, XErrorEvent*);
};
} // namespace

struct RunningProgram::Impl
{
    pid_t pid = -1;
    bool exited = false;
    int status = 0;
    // ru_maxrss of the reaped process, which Linux gives in KiB.
    long peakKiB = 0;
    ::Display* display = nullptr;
    ::Window window = 0;

    ~Impl()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    /** The largest shown window whose _NET_WM_PID is the program's (the program also has small helper windows),
        searched from the root down. */
    ::Window findWindow (::Window parent)
    {
        ::Window best = 0;
        long bestArea = 0;
        search (parent, best, bestArea);
        return best;
    }

    void search (::Window parent, ::Window& best, long& bestArea)
    {
        // With True the atom is only looked up; if no client has made it, no window can carry it
        // and the search stops.
        const auto pidAtom = XInternAtom (display, "_NET_WM_PID", True);
        if (pidAtom == None)
            return;

        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty (
                display, parent, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
            data != nullptr)
        {
            // Xlib returns a format-32 property as an array of long, which is why an unsigned long
            // is read.
            const auto owner = count == 1 && format == 32 ? (pid_t) * reinterpret_cast<unsigned long*> (data) : -1;
            XFree (data);
            XWindowAttributes attributes;
            // Only viewable InputOutput windows count, and the largest area wins: a 1200 x 800
            // window (960000) beats a 300 x 200 helper (60000).
            if (owner == pid && XGetWindowAttributes (display, parent, &attributes) &&
                attributes.map_state == IsViewable && attributes.c_class == InputOutput &&
                (long) attributes.width * attributes.height > bestArea)
            {
                best = parent;
                bestArea = (long) attributes.width * attributes.height;
            }
        }

        ::Window root = 0, parentOfParent = 0;
        ::Window* children = nullptr;
        unsigned int n = 0;
        // Children are searched even when this window is not the program's, since its windows can
        // sit below windows it does not own.
        if (XQueryTree (display, parent, &root, &parentOfParent, &children, &n))
        {
            for (unsigned int i = 0; i < n; ++i)
                search (children[i], best, bestArea);
            if (children != nullptr)
                XFree (children);
        }
    }

    /** The window manager's frame around the program's window (the window itself when it has none). */
    ::Window frameOf (::Window w)
    {
        // Climbs parents until the next one is the root; the last window below the root is
        // returned.
        for (;;)
        {
            ::Window root = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree (display, w, &root, &parent, &children, &n))
                return w;
            if (children != nullptr)
                XFree (children);
            if (parent == root || parent == 0)
                return w;
            w = parent;
        }
    }

    juce::Colour pixel (int x, int y)
    {
        // A failed read returns a default colour, which is transparent and so never equals the
        // opaque bar or background colours.
        auto* ximage = XGetImage (display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (ximage == nullptr)
            return {};
        // The value is split as red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
        const auto p = XGetPixel (ximage, 0, 0);
        XDestroyImage (ximage);
        return juce::Colour (
            (juce::uint8) ((p >> 16) & 0xff), (juce::uint8) ((p >> 8) & 0xff), (juce::uint8) (p & 0xff));
    }

    juce::Image grab (::Window w)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes (display, w, &attributes))
            return {};
        auto* ximage =
            XGetImage (display, w, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height, AllPlanes, ZPixmap);
        if (ximage == nullptr)
            return {};

        juce::Image image (juce::Image::RGB, attributes.width, attributes.height, false);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x)
            {
                const auto p = XGetPixel (ximage, x, y);
                pixels.setPixelColour (x,
                                       y,
                                       juce::Colour ((juce::uint8) ((p >> 16) & 0xff),
                                                     (juce::uint8) ((p >> 8) & 0xff),
                                                     (juce::uint8) (p & 0xff)));
            }
        XDestroyImage (ximage);
        return image;
    }

    bool reap (bool wait)
    {
        // Already reaped or never started both count as exited, so callers never wait on a process
        // that is not there.
        if (exited || pid <= 0)
            return true;
        int s = 0;
        struct rusage usage
        {
        };
        // Without wait, WNOHANG makes r 0 while the child still runs.
        const auto r = wait4 (pid, &s, wait ? 0 : WNOHANG, &usage);
        if (r == pid)
        {
            exited = true;
            status = s;
            // Kept because the child's /proc entry disappears once it is reaped.
            peakKiB = usage.ru_maxrss;
        }
        return exited;
    }
};

RunningProgram::RunningProgram (const juce::String& executable)
    : impl (std::make_unique<Impl>())
{
    // A failed display open leaves display null, and started then reports false even if the spawn
    // worked.
    impl->display = XOpenDisplay (nullptr);
    const auto path = executable.toStdString();
    char* argv[] = {const_cast<char*> (path.c_str()), nullptr};
    // The program's diagnostics (the MIDI system's complaints on a machine without one) would drown the test log.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // On a failed spawn pid stays -1, which every other call treats as not started.
    if (posix_spawn (&pid, path.c_str(), &actions, nullptr, argv, environ) == 0)
        impl->pid = pid;
    posix_spawn_file_actions_destroy (&actions);
}

RunningProgram::~RunningProgram()
{
    // A child that has already exited is just reaped; one still running is killed and then waited
    // for, so no zombie is left.
    if (impl->pid > 0 && !impl->reap (false))
    {
        kill (impl->pid, SIGKILL);
        impl->reap (true);
    }
}

bool RunningProgram::started() const noexcept
{
    return impl->pid > 0 && impl->display != nullptr;
}

int RunningProgram::processId() const noexcept
{
    return impl->pid;
}

bool RunningProgram::waitForWindow (int timeoutMs)
{
    if (!started())
        return false;
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (juce::Time::getMillisecondCounter() < end)
    {
        {
            const IgnoredXErrors ignored (impl->display);
            // Errors are ignored only around the tree walk, and the scope syncs before it ends.
            impl->window = impl->findWindow (DefaultRootWindow (impl->display));
        }
        if (impl->window != 0)
            return true;
        // If the child exits before any window appears, the wait ends at once with false.
        if (impl->reap (false))
            return false;
        juce::Thread::sleep (2);
    }
    return false;
}

bool RunningProgram::waitForEditorScreen (int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (juce::Time::getMillisecondCounter() < end)
    {
        {
            const IgnoredXErrors ignored (impl->display);
            // The program may show a small window first: its largest one is the main window.
            if (getWindowBounds().getWidth() < 1000)
                impl->window = impl->findWindow (DefaultRootWindow (impl->display));
            // Bounds are read again after a new search, so a window still narrower than 1000 fails
            // here too.
            if (impl->window != 0 && showsTheEditorScreen (getWindowBounds().getWidth(),
                                                           [this] (int x, int y) { return impl->pixel (x, y); }))
                return true;
        }
        if (impl->reap (false))
            return false;
        juce::Thread::sleep (1);
    }
    return false;
}

juce::Image RunningProgram::grabWindow (bool withFrame)
{
    if (impl->window == 0)
        return {};
    const IgnoredXErrors ignored (impl->display);
    // With the frame, the grab includes the window manager's decoration around the window.
    return impl->grab (withFrame ? impl->frameOf (impl->window) : impl->window);
}

juce::Rectangle<int> RunningProgram::getWindowBounds()
{
    XWindowAttributes attributes;
    if (impl->window == 0 || !XGetWindowAttributes (impl->display, impl->window, &attributes))
        return {};
    // x and y are relative to the window's parent, not the screen.
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

bool RunningProgram::pressCloseButton()
{
    if (impl->window == 0)
        return false;
    // A WM_PROTOCOLS message carrying WM_DELETE_WINDOW asks the program to close, just as a window
    // manager's close button does; the program decides whether it does.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = impl->window;
    event.xclient.message_type = XInternAtom (impl->display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom (impl->display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    const auto sent = XSendEvent (impl->display, impl->window, False, NoEventMask, &event) != 0;
    // Flushed so the message leaves now; true means only that it was sent.
    XFlush (impl->display);
    return sent;
}

std::optional<int> RunningProgram::waitForExit (int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (!impl->reap (false) && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep (5);
    // A timeout, a process still running or a death by signal gives nullopt; a normal exit gives
    // its exit code.
    if (!impl->exited || !WIFEXITED (impl->status))
        return std::nullopt;
    return WEXITSTATUS (impl->status);
}

long RunningProgram::peakMemoryKiB() const
{
    if (impl->pid <= 0)
        return 0;
    if (impl->exited)
        return impl->peakKiB;
    // While the process runs, VmHWM is its peak so far: "VmHWM:   123456 kB" gives 123456, because
    // getLargeIntValue stops at the first character that is not a digit.
    const auto status = juce::File ("/proc/" + juce::String (impl->pid) + "/status").loadFileAsString();
    for (const auto& line : juce::StringArray::fromLines (status))
        if (line.startsWith ("VmHWM:"))
            return line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
    return 0;
}
double RunningProgram::cpuTimeMs() const
{
    // After reaping the /proc entry is gone, so -1 means no reading.
    if (impl->pid <= 0 || impl->exited)
        return -1.0;
    const auto stat = juce::File ("/proc/" + juce::String (impl->pid) + "/stat").loadFileAsString();
    // Fields after the command name, which is in parentheses: utime and stime are the 12th and 13th.
    const auto fields = juce::StringArray::fromTokens (stat.fromLastOccurrenceOf (")", false, false), true);
    if (fields.size() < 13)
        return -1.0;
    // Clock ticks to ms: 250 ticks at 100 ticks per second give 2500 ms.
    const auto ticks = fields[11].getLargeIntValue() + fields[12].getLargeIntValue();
    return 1000.0 * (double) ticks / (double) sysconf (_SC_CLK_TCK);
}
} // namespace testsupport

#else

namespace testsupport
{
// On other platforms nothing is spawned, and every call reports not started or no data.
bool RunningProgram::showsTheEditorScreen (int, const std::function<juce::Colour (int, int)>&)
{
    return false;
}
struct RunningProgram::Impl
{
};
RunningProgram::RunningProgram (const juce::String&) {}
RunningProgram::~RunningProgram() = default;
bool RunningProgram::started() const noexcept
{
    return false;
}
int RunningProgram::processId() const noexcept
{
    return -1;
}
bool RunningProgram::waitForWindow (int)
{
    return false;
}
bool RunningProgram::waitForEditorScreen (int)
{
    return false;
}
juce::Image RunningProgram::grabWindow (bool)
{
    return {};
}
juce::Rectangle<int> RunningProgram::getWindowBounds()
{
    return {};
}
bool RunningProgram::pressCloseButton()
{
    return false;
}
std::optional<int> RunningProgram::waitForExit (int)
{
    return std::nullopt;
}
long RunningProgram::peakMemoryKiB() const
{
    return 0;
}
double RunningProgram::cpuTimeMs() const
{
    return -1.0;
}
} // namespace testsupport
#endif
