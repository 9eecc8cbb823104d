#pragma once

#include "platform/NativeDialogs.h"

#include <deque>
#include <vector>

namespace testsupport
{
/** Stands in for the native boxes and choosers while it lives: records every call and answers from a script.

    Install it by constructing it; the previous dialogs come back when it is destroyed. A question without a
    scripted answer is answered Cancel, a chooser without a scripted file is cancelled (juce::File()). */
class FakeNativeDialogs : public NativeDialogs
{
public:
    enum class Kind
    {
        messageBox,
        okCancel,
        openFile,
        saveFile
    };

    struct Call
    {
        Kind kind;
        juce::String title;
        juce::String message;              // boxes only
        juce::File startFolder;            // choosers only
        juce::String wildcardPattern;      // choosers only
        bool warnAboutOverwriting = false; // save chooser only
    };

    FakeNativeDialogs();

    /** Answers for the coming OK/Cancel questions, in order (true: OK). */
    std::deque<bool> okCancelAnswers;
    /** Files for the coming choosers, open and save alike, in order (juce::File(): cancelled). */
    std::deque<juce::File> chosenFiles;

    const std::vector<Call>& getCalls() const noexcept { return calls; }
    int countOf (Kind kind) const;
    /** The last call; fails the current test when nothing was shown. */
    Call lastCall() const;
    void clear();

    void showMessageBox (const juce::String& title, const juce::String& message) override;
    bool askOkCancel (const juce::String& title, const juce::String& message) override;
    juce::File chooseFileToOpen (const juce::String& title,
                                 const juce::File& startFolder,
                                 const juce::String& wildcardPattern) override;
    juce::File chooseFileToSave (const juce::String& title,
                                 const juce::File& startFolder,
                                 const juce::String& wildcardPattern,
                                 bool warnAboutOverwriting) override;

private:
    juce::File nextFile();

    std::vector<Call> calls;
    NativeDialogs::ScopedOverride installation{*this};
};
} // namespace testsupport
