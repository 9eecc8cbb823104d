#pragma once

#include "platform/NativeDialogs.h"

/** Shows nothing: every question is answered with Cancel and every chooser with no file. For runs that have nobody to
    answer a box (benchmarks, fuzzing); counts the message boxes it swallowed. */
class SilentNativeDialogs : public NativeDialogs
{
public:
    void showMessageBox (const juce::String&, const juce::String&) override { ++messageBoxes; }
    bool askOkCancel (const juce::String&, const juce::String&) override { return false; }
    juce::File chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&) override { return {}; }
    juce::File chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, bool) override
    {
        return {};
    }

    int messageBoxes = 0;
};
