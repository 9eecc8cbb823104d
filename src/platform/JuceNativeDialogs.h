#pragma once

#include "platform/NativeDialogs.h"

/** The boxes and choosers of the platform, shown through JUCE and waited for (modal loops are enabled).

    Without any display there is nothing to show a box on: then nothing is shown, a question counts as
    cancelled and a chooser returns no file, so no caller goes on to discard or overwrite anything. */
class JuceNativeDialogs : public NativeDialogs
{
public:
    void showMessageBox (const juce::String& title, const juce::String& message) override;
    bool askOkCancel (const juce::String& title, const juce::String& message) override;
    juce::File chooseFileToOpen (const juce::String& title,
                                 const juce::File& startFolder,
                                 const juce::String& wildcardPattern) override;
    juce::File chooseFileToSave (const juce::String& title,
                                 const juce::File& startFolder,
                                 const juce::String& wildcardPattern,
                                 bool warnAboutOverwriting) override;

    /** False on a machine without a display, where no box can be shown. */
    static bool canShowDialogs();
};
