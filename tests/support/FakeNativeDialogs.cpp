/*
 * Records each dialog call in order and answers OK/Cancel questions and file choosers from two
 * queues the test fills beforehand; the NativeDialogs override member installs the fake for as
 * long as it lives.
 */
#include "support/FakeNativeDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport
{
FakeNativeDialogs::FakeNativeDialogs() = default;

int FakeNativeDialogs::countOf (Kind kind) const
{
    return (int) std::count_if (calls.begin(), calls.end(), [kind] (const Call& c) { return c.kind == kind; });
}

FakeNativeDialogs::Call FakeNativeDialogs::lastCall() const
{
    // ADD_FAILURE does not stop the test, so a default Call is returned and the caller's checks
    // run on it.
    if (calls.empty())
    {
        ADD_FAILURE() << "no box or chooser was shown";
        return {};
    }
    return calls.back();
}

void FakeNativeDialogs::clear()
{
    // The installation is left alone: the fake stays in place, with no history and an empty
    // script.
    calls.clear();
    okCancelAnswers.clear();
    chosenFiles.clear();
}

void FakeNativeDialogs::showMessageBox (const juce::String& title, const juce::String& message)
{
    calls.push_back ({Kind::messageBox, title, message, {}, {}, false});
}

bool FakeNativeDialogs::askOkCancel (const juce::String& title, const juce::String& message)
{
    // The call is recorded before the answer is taken, so an unscripted question still shows up in
    // countOf.
    calls.push_back ({Kind::okCancel, title, message, {}, {}, false});
    if (okCancelAnswers.empty())
        return false;

    const bool answer = okCancelAnswers.front();
    okCancelAnswers.pop_front();
    return answer;
}

juce::File FakeNativeDialogs::chooseFileToOpen (const juce::String& title,
                                                const juce::File& startFolder,
                                                const juce::String& wildcardPattern)
{
    calls.push_back ({Kind::openFile, title, {}, startFolder, wildcardPattern, false});
    return nextFile();
}

juce::File FakeNativeDialogs::chooseFileToSave (const juce::String& title,
                                                const juce::File& startFolder,
                                                const juce::String& wildcardPattern,
                                                bool warnAboutOverwriting)
{
    calls.push_back ({Kind::saveFile, title, {}, startFolder, wildcardPattern, warnAboutOverwriting});
    return nextFile();
}

// One queue serves open and save choosers alike, in call order; an empty queue gives juce::File(),
// which callers see as cancelled.
juce::File FakeNativeDialogs::nextFile()
{
    if (chosenFiles.empty())
        return {};

    auto file = chosenFiles.front();
    chosenFiles.pop_front();
    return file;
}
} // namespace testsupport
