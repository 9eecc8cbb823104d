/*
 * Tests the dialog indirection. NativeDialogs::get returns a JuceNativeDialogs unless another
 * instance is installed. An instance can be installed with setInstance, which returns the one
 * installed before, or by nested ScopedOverride objects. With no display, the JUCE dialogs show
 * nothing, answer cancel and return empty files. To check that case on a machine that has a
 * display, the test reruns itself in a child process with the display variables unset.
 */
#include "platform/NativeDialogs.h"
#include "platform/JuceNativeDialogs.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/** Answers every question with a fixed value and remembers who was asked. */
class TaggedDialogs : public NativeDialogs
{
public:
    // This fake answers every question with true. Its file choosers return paths built from its
    // tag, so a test can tell which instance answered.
    explicit TaggedDialogs (juce::String tagToUse)
        : tag (std::move (tagToUse))
    {
    }

    // The message box only records its title.
    void showMessageBox (const juce::String& title, const juce::String&) override { shown.add (title); }
    bool askOkCancel (const juce::String& title, const juce::String&) override
    {
        shown.add (title);
        return true;
    }
    juce::File chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&) override
    {
        return juce::File ("/" + tag + "/open.rvl");
    }
    juce::File chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, bool) override
    {
        return juce::File ("/" + tag + "/save.rvl");
    }

    // The tag goes into both returned paths.
    juce::String tag;
    // Titles are stored in the order the message box and the question were asked; the file
    // choosers record nothing.
    juce::StringArray shown;
};
} // namespace

TEST (NativeDialogs, WithoutAReplacementTheJuceDialogsAreUsed)
{
    EXPECT_NE (dynamic_cast<JuceNativeDialogs*> (&NativeDialogs::get()), nullptr);
    // Each call returns the same default object.
    EXPECT_EQ (&NativeDialogs::get(), &NativeDialogs::get());
}

TEST (NativeDialogs, SetInstanceRoutesEveryCallAndReturnsThePreviousOne)
{
    TaggedDialogs a ("a"), b ("b");

    // The test expects nullptr here because nothing was installed before.
    EXPECT_EQ (NativeDialogs::setInstance (&a), nullptr);
    EXPECT_EQ (&NativeDialogs::get(), &a);
    NativeDialogs::get().showMessageBox ("Layout loading error", "text");
    EXPECT_TRUE (NativeDialogs::get().askOkCancel ("Question", "text"));
    EXPECT_EQ (NativeDialogs::get().chooseFileToOpen ("Open Layout", {}, "*.rvl"), juce::File ("/a/open.rvl"));
    EXPECT_EQ (NativeDialogs::get().chooseFileToSave ("Save Layout", {}, {}, true), juce::File ("/a/save.rvl"));
    // Only the two titles are listed because the file choosers do not record theirs.
    EXPECT_EQ (a.shown, juce::StringArray ("Layout loading error", "Question"));

    EXPECT_EQ (NativeDialogs::setInstance (&b), &a);
    EXPECT_EQ (NativeDialogs::get().chooseFileToOpen ("Open Layout", {}, "*.rvl"), juce::File ("/b/open.rvl"));

    // Passing nullptr brings back the JUCE default and returns b; b was only asked for a file, so
    // it recorded no titles.
    EXPECT_EQ (NativeDialogs::setInstance (nullptr), &b);
    EXPECT_NE (dynamic_cast<JuceNativeDialogs*> (&NativeDialogs::get()), nullptr);
    EXPECT_TRUE (b.shown.isEmpty());
}

TEST (NativeDialogs, ScopedOverridesNestAndRestoreInReverseOrder)
{
    TaggedDialogs outer ("outer"), inner ("inner");
    // The current instance is saved so the test can check it comes back once both overrides end.
    auto* const original = &NativeDialogs::get();
    {
        NativeDialogs::ScopedOverride first (outer);
        EXPECT_EQ (&NativeDialogs::get(), &outer);
        {
            NativeDialogs::ScopedOverride second (inner);
            EXPECT_EQ (&NativeDialogs::get(), &inner);
        }
        EXPECT_EQ (&NativeDialogs::get(), &outer);
    }
    EXPECT_EQ (&NativeDialogs::get(), original);
}

TEST (JuceNativeDialogs, WithoutADisplayNothingIsShownAndEveryQuestionIsCancelled)
{
    // canShowDialogs must agree with the helper's own check for a display.
    EXPECT_EQ (JuceNativeDialogs::canShowDialogs(), testsupport::hasDisplay());
    if (testsupport::hasDisplay())
    {
        // The test command always gives the suite a display: run this test again in a process without one. A box
        // shown there hangs or crashes it, so it must end in time and pass.
        ASSERT_EQ (std::getenv ("RUVIZENT_DISPLAY_REMOVED"), nullptr) << "the display did not go away";
        // The filter is built as "suite.test", so the child process runs only this test.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const juce::String name = juce::String (test->test_suite_name()) + "." + test->name();
        juce::ChildProcess child;
        // env -u removes both display variables. The marker variable makes the child's assertion
        // above fail if a display is still found, instead of starting another child.
        ASSERT_TRUE (child.start (
            juce::StringArray{"env",
                              "-u",
                              "DISPLAY",
                              "-u",
                              "WAYLAND_DISPLAY",
                              "RUVIZENT_DISPLAY_REMOVED=1",
                              juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
                              "--gtest_filter=" + name}));
        // The wait is 120000 ms. A child still running after that is killed and counted as stuck
        // on a box.
        if (!child.waitForProcessToFinish (120000))
        {
            child.kill();
            FAIL() << "without a display the test did not finish: a box is waiting for a user";
        }
        const auto output = child.readAllProcessOutput();
        // A zero exit code alone could come from a filter that matched nothing, so the test also
        // looks for this test's OK line.
        EXPECT_EQ (child.getExitCode(), 0u) << output;
        EXPECT_TRUE (output.contains ("[       OK ] " + name)) << output;
        return;
    }

    // This path runs only without a display, so none of these calls may open a box.
    JuceNativeDialogs dialogs;
    dialogs.showMessageBox ("Layout loading error", "text");
    EXPECT_FALSE (dialogs.askOkCancel ("Current layout has some unsaved changes which will be lost", "?"));
    EXPECT_EQ (dialogs.chooseFileToOpen ("Open Layout", {}, "*.rvl"), juce::File());
    EXPECT_EQ (dialogs.chooseFileToSave ("Save Layout", {}, {}, true), juce::File());
}
