#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

namespace testsupport
{
/** The built program, started as its own process on the current X display, watched and driven from outside
    the way the window system would: its top-level window is found by the process id, its pixels are read from
    the display, and the close button's request is sent to it. Linux and X11 only. */
class RunningProgram
{
public:
    /** Starts the program; it inherits the environment (the display) and gets no arguments. */
    explicit RunningProgram (const juce::String& executable);
    /** Ends the program if it still runs (kills it) and collects it. */
    ~RunningProgram();

    bool started() const noexcept;
    int processId() const noexcept;

    /** Waits until the program has a mapped top-level window; false after the time-out. */
    bool waitForWindow (int timeoutMs);
    /** Waits until the program's window shows the painted editor screen (its first frame); false after the
        time-out or when the program ended. */
    bool waitForEditorScreen (int timeoutMs);

    /** The program's window as on screen; with its frame, the whole window with the window manager's title bar. */
    juce::Image grabWindow (bool withFrame);
    /** The size of the program's own window (its content). */
    juce::Rectangle<int> getWindowBounds();

    /** Sends the request that the window's close button sends (WM_DELETE_WINDOW). */
    bool pressCloseButton();
    /** Waits for the program to end; its exit code, none after the time-out or when killed by a signal. */
    std::optional<int> waitForExit (int timeoutMs);

    /** The program's peak resident memory so far, in kilobytes, or over its whole life once it has ended (0 when
        unknown). */
    long peakMemoryKiB() const;

    /** The processor time the program has used so far (user and system), in milliseconds; -1 when unknown. */
    double cpuTimeMs() const;

    /** True when the window content of this width, read pixel by pixel, shows the painted editor screen: the
        top bar, the dark window background below it and the palette panel in their colours. */
    static bool showsTheEditorScreen (int width, const std::function<juce::Colour (int, int)>& pixelAt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace testsupport
