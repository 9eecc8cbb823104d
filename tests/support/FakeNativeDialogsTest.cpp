/*
 * Checks the fake dialogs through NativeDialogs::get(), the way the program reaches them: that
 * nested fakes install and restore in stack order, that message boxes and choosers are recorded
 * with their arguments, that scripted answers are consumed in order with Cancel or an empty file
 * once the script runs out, and that clear empties both the history and the script.
 */
#include "support/FakeNativeDialogs.h"
#include "platform/JuceNativeDialogs.h"

#include <gtest/gtest.h>

using testsupport::FakeNativeDialogs;
using Kind = FakeNativeDialogs::Kind;

namespace
{
// Shaped like the program's callers: they reach the boxes only through NativeDialogs::get().
bool confirmDiscard (const juce::String& message)
{
    // Every question shares this title, so only the message tells the calls apart in the checks
    // below.
    return NativeDialogs::get().askOkCancel ("Current layout has some unsaved changes which will be lost", message);
}
} // namespace

TEST (FakeNativeDialogs, InstallsItselfForItsLifetime)
{
    {
        FakeNativeDialogs fake;
        EXPECT_EQ (&NativeDialogs::get(), &fake);
        {
            // The inner fake shadows the outer one and hands it back when destroyed.
            FakeNativeDialogs inner;
            EXPECT_EQ (&NativeDialogs::get(), &inner);
        }
        EXPECT_EQ (&NativeDialogs::get(), &fake);
    }
    // Once both fakes are gone the platform implementation is in place again.
    EXPECT_NE (dynamic_cast<JuceNativeDialogs*> (&NativeDialogs::get()), nullptr);
}

TEST (FakeNativeDialogs, RecordsMessageBoxesWithTitleAndText)
{
    FakeNativeDialogs fake;
    NativeDialogs::get().showMessageBox ("Maximum number of elements reached", "");
    NativeDialogs::get().showMessageBox ("Layout loading error", "line one\n\n link");

    ASSERT_EQ (fake.getCalls().size(), 2u);
    EXPECT_EQ (fake.getCalls()[0].kind, Kind::messageBox);
    EXPECT_EQ (fake.getCalls()[0].title, "Maximum number of elements reached");
    // An empty message is recorded as given, not dropped.
    EXPECT_EQ (fake.getCalls()[0].message, "");
    EXPECT_EQ (fake.lastCall().title, "Layout loading error");
    EXPECT_EQ (fake.lastCall().message, "line one\n\n link");
    EXPECT_EQ (fake.countOf (Kind::messageBox), 2);
    EXPECT_EQ (fake.countOf (Kind::okCancel), 0);
}

TEST (FakeNativeDialogs, AnswersQuestionsInScriptedOrderThenCancels)
{
    FakeNativeDialogs fake;
    fake.okCancelAnswers = {true, false, true};

    EXPECT_TRUE (confirmDiscard ("Do you want to still open new layout?"));
    EXPECT_FALSE (confirmDiscard ("Do you want to still close the Ruvi Zent ?"));
    EXPECT_TRUE (confirmDiscard ("third"));
    EXPECT_FALSE (confirmDiscard ("unscripted")); // an unscripted question counts as Cancel

    // Four: the unscripted fourth question is counted too, though no script answered it.
    ASSERT_EQ (fake.countOf (Kind::okCancel), 4);
    EXPECT_EQ (fake.getCalls()[1].title, "Current layout has some unsaved changes which will be lost");
    EXPECT_EQ (fake.getCalls()[1].message, "Do you want to still close the Ruvi Zent ?");
    // Each scripted answer was consumed.
    EXPECT_TRUE (fake.okCancelAnswers.empty());
}

TEST (FakeNativeDialogs, RecordsChooserSettingsAndReturnsScriptedFiles)
{
    FakeNativeDialogs fake;
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    // The juce::File() in the middle scripts a cancel for the second chooser.
    fake.chosenFiles = {folder.getChildFile ("song.rvl"), juce::File(), folder.getChildFile ("new.rvl")};

    EXPECT_EQ (NativeDialogs::get().chooseFileToOpen ("Open Layout", {}, "*.rvl"), folder.getChildFile ("song.rvl"));
    EXPECT_EQ (NativeDialogs::get().chooseFileToOpen ("Pick an update file", {}, {}), juce::File()); // cancelled
    EXPECT_EQ (NativeDialogs::get().chooseFileToSave ("Save Layout", folder, {}, true),
               folder.getChildFile ("new.rvl"));
    // The queue is exhausted, so this save gets the same empty result as an explicit cancel.
    EXPECT_EQ (NativeDialogs::get().chooseFileToSave ("Save Layout", {}, {}, false), juce::File()); // nothing left

    const auto& calls = fake.getCalls();
    ASSERT_EQ (calls.size(), 4u);
    EXPECT_EQ (calls[0].kind, Kind::openFile);
    EXPECT_EQ (calls[0].title, "Open Layout");
    EXPECT_EQ (calls[0].wildcardPattern, "*.rvl");
    // A default start folder is recorded as juce::File().
    EXPECT_EQ (calls[0].startFolder, juce::File());
    EXPECT_EQ (calls[1].title, "Pick an update file");
    EXPECT_EQ (calls[1].wildcardPattern, "");
    EXPECT_EQ (calls[2].kind, Kind::saveFile);
    EXPECT_EQ (calls[2].startFolder, folder);
    EXPECT_TRUE (calls[2].warnAboutOverwriting);
    EXPECT_FALSE (calls[3].warnAboutOverwriting);
    EXPECT_EQ (fake.countOf (Kind::openFile), 2);
    EXPECT_EQ (fake.countOf (Kind::saveFile), 2);
}

TEST (FakeNativeDialogs, ClearForgetsCallsAndScript)
{
    FakeNativeDialogs fake;
    fake.okCancelAnswers = {true};
    fake.chosenFiles = {juce::File ("/tmp/x.rvl")};
    NativeDialogs::get().showMessageBox ("t", "m");
    fake.clear();

    EXPECT_TRUE (fake.getCalls().empty());
    // clear also dropped the scripted true, so the question falls back to Cancel.
    EXPECT_FALSE (NativeDialogs::get().askOkCancel ("t", "m"));
    // Likewise the scripted file is gone.
    EXPECT_EQ (NativeDialogs::get().chooseFileToOpen ("t", {}, {}), juce::File());
}
