/*
 * Launches the built program as a separate process, waits for its window and editor screen, and
 * then checks the window's size and contents. The test is compiled only when RUVIZENT_PROGRAM
 * names the executable. It writes a PNG of the whole window, frame included, into the snapshot
 * directory. It then presses the close button and expects a clean exit with code 0.
 */
#include "support/RunningProgram.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#ifdef RUVIZENT_PROGRAM

TEST (Program, StartsOnTheEditorScreenAndQuitsThroughTheCloseButton)
{
    // The program needs a real display server to open a window, so without one the test is skipped
    // rather than failed.
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    testsupport::RunningProgram program (RUVIZENT_PROGRAM);
    ASSERT_TRUE (program.started());
    ASSERT_TRUE (program.waitForWindow (20000)) << "no window";
    // If the editor screen never appears, the failure message reports the window size and several
    // sampled pixels, so the log shows what was painted instead.
    if (!program.waitForEditorScreen (20000))
    {
        const auto seen = program.grabWindow (false);
        FAIL() << "the editor screen was never painted; the window shows " << seen.getWidth() << " x "
               << seen.getHeight() << ", top bar " << seen.getPixelAt (seen.getWidth() / 2, 25).toString()
               << ", below it " << seen.getPixelAt (seen.getWidth() / 2, 75).toString() << ", palette "
               << seen.getPixelAt (20, 300).toString();
    }

    const auto bounds = program.getWindowBounds();
    EXPECT_EQ (bounds.getWidth(), 1200);
    EXPECT_EQ (bounds.getHeight(), 800);

    const auto content = program.grabWindow (false);
    EXPECT_TRUE (testsupport::RunningProgram::showsTheEditorScreen (
        content.getWidth(), [&content] (int x, int y) { return content.getPixelAt (x, y); }));

    // Passing true includes the window manager's frame, which is why the height must exceed the
    // 800 pixels of content.
    const auto whole = program.grabWindow (true);
    ASSERT_TRUE (whole.isValid());
    EXPECT_GE (whole.getWidth(), 1200);
    EXPECT_GT (whole.getHeight(), 800) << "the window manager's title bar is part of the window";
    auto file = juce::File (RUVIZENT_SNAPSHOT_DIR).getChildFile ("ProgramWindow.png");
    file.getParentDirectory().createDirectory();
    // The old file is deleted first because juce::FileOutputStream appends to an existing file
    // rather than replacing it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (whole, out));
    out.flush();

    // A new layout has nothing to lose: the close button quits at once, cleanly.
    ASSERT_TRUE (program.pressCloseButton());
    // The result is an optional that is empty if the program is still running after 20000 ms.
    const auto exitCode = program.waitForExit (20000);
    ASSERT_TRUE (exitCode.has_value()) << "the program did not quit";
    EXPECT_EQ (*exitCode, 0);
    EXPECT_GT (program.peakMemoryKiB(), 0);
}

#endif
