#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Every native message box and file chooser the program shows goes through this interface.

    The default (JuceNativeDialogs) shows JUCE's native boxes and choosers synchronously. Tests install a replacement
    with setInstance or, better, a ScopedOverride, so no box ever blocks or crashes a run without a display.
    Used on the message thread only. */
class NativeDialogs
{
public:
    virtual ~NativeDialogs() = default;

    /** A box with a title, a message and a single button; returns when it is closed. */
    virtual void showMessageBox (const juce::String& title, const juce::String& message) = 0;

    /** An OK/Cancel box; true when OK was pressed. */
    virtual bool askOkCancel (const juce::String& title, const juce::String& message) = 0;

    /** Lets the user pick an existing file. An empty startFolder means the platform's default folder, an empty
        wildcard pattern (e.g. "*.rvl") means every file. Returns juce::File() when cancelled. */
    virtual juce::File chooseFileToOpen (const juce::String& title,
                                         const juce::File& startFolder,
                                         const juce::String& wildcardPattern) = 0;

    /** Lets the user pick a file to write; with warnAboutOverwriting the chooser itself asks before an existing
        file is chosen. Returns juce::File() when cancelled. */
    virtual juce::File chooseFileToSave (const juce::String& title,
                                         const juce::File& startFolder,
                                         const juce::String& wildcardPattern,
                                         bool warnAboutOverwriting) = 0;

    /** The installed replacement, or the default that shows JUCE's native boxes. */
    static NativeDialogs& get();

    /** Routes every box to the given object (not owned; nullptr restores the default). Returns what was installed
        before, nullptr for the default. */
    static NativeDialogs* setInstance (NativeDialogs* replacement) noexcept;

    /** Installs a replacement for its own lifetime and then restores whatever was installed before it. */
    class ScopedOverride
    {
    public:
        explicit ScopedOverride (NativeDialogs& replacement) noexcept;
        ~ScopedOverride();

    private:
        NativeDialogs* previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedOverride)
    };
};
