/*
 * Shows the platform's message boxes and file choosers through JUCE and blocks until the user
 * answers, which is why the build must permit modal loops. Each entry point checks for a primary
 * display first. Without one, it shows nothing, treats a question as cancelled or returns an empty
 * file.
 */
#include "platform/JuceNativeDialogs.h"

#if !JUCE_MODAL_LOOPS_PERMITTED
#error "The program's boxes and choosers wait for the user: build with JUCE_MODAL_LOOPS_PERMITTED=1"
#endif

// A missing primary display is taken to mean that no box can be shown.
bool JuceNativeDialogs::canShowDialogs()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

void JuceNativeDialogs::showMessageBox (const juce::String& title, const juce::String& message)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (canShowDialogs())
        juce::NativeMessageBox::showMessageBox (juce::MessageBoxIconType::NoIcon, title, message);
}

bool JuceNativeDialogs::askOkCancel (const juce::String& title, const juce::String& message)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!canShowDialogs())
        return false;

    // True only when the user pressed OK; closing the box any other way counts as Cancel.
    return juce::NativeMessageBox::showOkCancelBox (juce::MessageBoxIconType::NoIcon, title, message);
}

juce::File JuceNativeDialogs::chooseFileToOpen (const juce::String& title,
                                                const juce::File& startFolder,
                                                const juce::String& wildcardPattern)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!canShowDialogs())
        return {};

    // The final true asks for the platform's native chooser; when the user cancels,
    // browseForFileToOpen returns false and an empty juce::File is returned.
    juce::FileChooser chooser (title, startFolder, wildcardPattern, true);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

juce::File JuceNativeDialogs::chooseFileToSave (const juce::String& title,
                                                const juce::File& startFolder,
                                                const juce::String& wildcardPattern,
                                                bool warnAboutOverwriting)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!canShowDialogs())
        return {};

    juce::FileChooser chooser (title, startFolder, wildcardPattern, true);
    // warnAboutOverwriting goes to the chooser itself, which asks before an existing file is
    // returned.
    return chooser.browseForFileToSave (warnAboutOverwriting) ? chooser.getResult() : juce::File();
}
