// Opening, creating, saving and dropping layout files on the canvas, with the questions on the way.
#include "editor/PadLayout.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

using testsupport::FakeNativeDialogs;
using Kind = FakeNativeDialogs::Kind;

namespace
{
// Each test gets a fresh canvas, fake dialogs and its own empty temporary folder, deleted with
// everything in it afterwards.
struct FileActions : ::testing::Test
{
    FileActions()
    {
        // getNonexistentChildFile picks a name not yet used in the temp directory, so parallel or
        // leftover runs do not collide.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getNonexistentChildFile ("ruvizent-file-actions", "", false);
        folder.createDirectory();
        // Records the last name the canvas shows, which the tests compare with file names and New
        // Layout.
        rig.pad.setUpdateLayoutNameCb ([this] (const std::string& name) { shownName = name; });
    }

    ~FileActions() override { folder.deleteRecursively(); }

    /** A layout file with one key, written by another canvas. */
    juce::File writeLayoutFile (const juce::String& name)
    {
        // A second canvas writes the file, so the tested canvas only sees it on load; the key sits
        // at 5, 5, 3 by 3 units.
        testsupport::PadLayoutRig other;
        EXPECT_TRUE (other.add (ElementType::Key, {5, 5, 3, 3}));
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (other.pad.getLayoutManager().saveLayout (file.getFullPathName().toStdString()));
        return file;
    }

    /** Gives the open layout an unsaved change. */
    void editOpenLayout() { ASSERT_TRUE (rig.add (ElementType::Fader1D, {20, 0, 2, 8})); }

    // The whole layout tree as XML, used to prove a cancelled action changed nothing.
    juce::String openXml() { return rig.pad.getLayoutManager().getRootTree().toXmlString(); }

    FakeNativeDialogs dialogs;
    testsupport::PadLayoutRig rig;
    juce::File folder;
    std::string shownName;
};

/** The ways to replace the open layout; each asks first when the layout has unsaved changes. */
struct Replacement
{
    const char* what;
    std::function<void (FileActions&, const juce::File&)> run;
};

// Open queues the chosen file before the click; drop passes the path at point 10, 10; new ignores
// the file.
const Replacement replacements[] = {
    {"open",
     [] (FileActions& t, const juce::File& file)
     {
         t.dialogs.chosenFiles.push_back (file);
         t.rig.pad.buttonLoadClicked();
     }},
    {"drop",
     [] (FileActions& t, const juce::File& file) { t.rig.pad.filesDropped ({file.getFullPathName()}, 10, 10); }},
    {"new", [] (FileActions& t, const juce::File&) { t.rig.pad.buttonNewClicked(); }},
};
} // namespace

TEST_F (FileActions, OpenDropAndNewAskAboutUnsavedChangesAndCancelKeepsTheOpenLayout)
{
    const auto file = writeLayoutFile ("other.rvl");
    for (const auto& r : replacements)
    {
        SCOPED_TRACE (r.what);
        // Clearing the flag first lets New run without a question; the edit afterwards makes the
        // layout dirty again.
        rig.pad.getLayoutManager().layoutNeedSave = false;
        rig.pad.buttonNewClicked();
        editOpenLayout();
        const auto before = openXml();
        dialogs.clear();
        dialogs.chosenFiles.clear();

        // First round: answering no must leave the layout, with its single fader, as it was.
        dialogs.okCancelAnswers = {false};
        r.run (*this, file);
        ASSERT_EQ (dialogs.getCalls().size(), 1u) << "only the question";
        EXPECT_EQ (dialogs.lastCall().kind, Kind::okCancel);
        EXPECT_EQ (dialogs.lastCall().title, "Current layout has some unsaved changes which will be lost");
        EXPECT_EQ (dialogs.lastCall().message, "Do you want to still open new layout?");
        EXPECT_EQ (openXml(), before);
        EXPECT_EQ (rig.pad.getElements().size(), 1);

        dialogs.clear();
        // Second round: answering yes replaces the layout, and the question is still asked exactly
        // once.
        dialogs.okCancelAnswers = {true};
        r.run (*this, file);
        EXPECT_EQ (dialogs.countOf (Kind::okCancel), 1);
        if (juce::String (r.what) == "new")
        {
            // New leaves an empty canvas with no file path, so a later Save has to ask where.
            EXPECT_EQ (rig.pad.getElements().size(), 0);
            EXPECT_EQ (shownName, "New Layout");
            EXPECT_TRUE (rig.pad.getLayoutManager().layoutPath.empty());
        }
        else
        {
            // Open and drop both load the one key and remember the file's path; the shown name is
            // the file name without .rvl.
            ASSERT_EQ (rig.pad.getElements().size(), 1);
            EXPECT_EQ (rig.pad.getElements()[0]->getRectangleUnits(), juce::Rectangle<int> (5, 5, 3, 3));
            EXPECT_EQ (shownName, "other");
            EXPECT_EQ (rig.pad.getLayoutManager().layoutPath, file.getFullPathName().toStdString());
        }
    }
}

TEST_F (FileActions, WithoutUnsavedChangesNothingIsAsked)
{
    const auto file = writeLayoutFile ("quiet.rvl");
    rig.pad.getLayoutManager().layoutNeedSave = false;
    dialogs.chosenFiles.push_back (file);
    rig.pad.buttonLoadClicked();
    // With nothing unsaved the only dialog is the file chooser, started in no particular folder
    // and filtered to .rvl.
    ASSERT_EQ (dialogs.getCalls().size(), 1u);
    const auto call = dialogs.lastCall();
    EXPECT_EQ (call.kind, Kind::openFile);
    EXPECT_EQ (call.title, "Open Layout");
    EXPECT_EQ (call.wildcardPattern, "*.rvl");
    EXPECT_EQ (call.startFolder, juce::File());
    EXPECT_EQ (shownName, "quiet");
}

TEST_F (FileActions, ACancelledOpenDialogAndOddDropsChangeNothing)
{
    const auto file = writeLayoutFile ("odd.rvl");
    editOpenLayout();
    const auto before = openXml();
    dialogs.okCancelAnswers = {true};
    // okCancelAnswers only answers the unsaved-changes question; with no chosen file queued the
    // chooser returns nothing.
    rig.pad.buttonLoadClicked(); // the chooser is cancelled
    EXPECT_EQ (openXml(), before);

    dialogs.clear();
    // Two files at once, an empty list and a file that is not .rvl are all ignored without any
    // dialog.
    rig.pad.filesDropped ({file.getFullPathName(), file.getFullPathName()}, 0, 0);
    rig.pad.filesDropped ({}, 0, 0);
    rig.pad.filesDropped ({folder.getChildFile ("notes.txt").getFullPathName()}, 0, 0);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
    EXPECT_EQ (openXml(), before);
    // Drags are accepted only for a single file.
    EXPECT_FALSE (rig.pad.isInterestedInFileDrag ({file.getFullPathName(), file.getFullPathName()}));
    EXPECT_TRUE (rig.pad.isInterestedInFileDrag ({file.getFullPathName()}));
}

TEST_F (FileActions, SaveWritesBackToTheOpenedFileAndAfterNewAsksWhere)
{
    const auto file = writeLayoutFile ("back.rvl");
    dialogs.chosenFiles.push_back (file);
    rig.pad.buttonLoadClicked();
    ASSERT_EQ (rig.pad.getElements().size(), 1);
    editOpenLayout();

    dialogs.clear();
    // The layout came from a file, so Save writes straight to it and clears the unsaved flag.
    rig.pad.buttonSaveClicked();
    EXPECT_EQ (dialogs.getCalls().size(), 0u) << "no dialog for a layout with a file";
    EXPECT_FALSE (rig.pad.getLayoutManager().layoutNeedSave);
    LayoutManager check;
    ASSERT_TRUE (check.loadLayout (file.getFullPathName().toStdString()));
    // The key from the file plus the fader from the edit: two children.
    EXPECT_EQ (check.currentLayout.getMainLayoutTree().getNumChildren(), 2);

    // Saving cleared the flag, so New asks nothing; the following Save has no path and opens the
    // chooser, which is cancelled.
    rig.pad.buttonNewClicked();
    dialogs.clear();
    rig.pad.buttonSaveClicked(); // cancelled
    ASSERT_EQ (dialogs.getCalls().size(), 1u);
    EXPECT_EQ (dialogs.lastCall().kind, Kind::saveFile);
    ASSERT_TRUE (check.loadLayout (file.getFullPathName().toStdString()));
    EXPECT_EQ (check.currentLayout.getMainLayoutTree().getNumChildren(), 2) << "the old file is left alone";
}

TEST_F (FileActions, SaveAsAddsTheExtensionAndAsksBeforeReplacingAFile)
{
    editOpenLayout();
    const auto song = folder.getChildFile ("song");
    const auto target = folder.getChildFile ("song.rvl");

    dialogs.chosenFiles.push_back (song);
    // The chosen name lacks .rvl, so the canvas writes song.rvl and never a file named song.
    rig.pad.buttonSaveAsClicked();
    ASSERT_EQ (dialogs.getCalls().size(), 1u);
    const auto chooser = dialogs.lastCall();
    EXPECT_EQ (chooser.kind, Kind::saveFile);
    EXPECT_EQ (chooser.title, "Save Layout");
    EXPECT_EQ (chooser.wildcardPattern, "");
    EXPECT_TRUE (chooser.warnAboutOverwriting);
    ASSERT_TRUE (target.existsAsFile());
    EXPECT_FALSE (song.exists());
    EXPECT_EQ (shownName, "song");
    EXPECT_FALSE (rig.pad.getLayoutManager().layoutNeedSave);
    const auto firstVersion = target.loadFileAsString();

    // song.rvl exists now: the chooser only saw "song", so the canvas asks. Cancel keeps the file.
    ASSERT_TRUE (rig.add (ElementType::Key, {30, 0, 2, 2}));
    dialogs.clear();
    dialogs.chosenFiles.push_back (song);
    dialogs.okCancelAnswers = {false};
    rig.pad.buttonSaveAsClicked();
    ASSERT_EQ (dialogs.countOf (Kind::okCancel), 1);
    // The chooser warned about "song", not "song.rvl", so the canvas asks its own question; no
    // leaves the file and the unsaved flag as they were.
    EXPECT_EQ (dialogs.lastCall().title, "\"song.rvl\" already exists.");
    EXPECT_EQ (dialogs.lastCall().message, "Do you want to overwrite it?");
    EXPECT_EQ (target.loadFileAsString(), firstVersion);
    EXPECT_TRUE (rig.pad.getLayoutManager().layoutNeedSave);

    // Dialogs are not cleared here; yes overwrites song.rvl with the newer layout.
    dialogs.chosenFiles.push_back (song);
    dialogs.okCancelAnswers = {true};
    rig.pad.buttonSaveAsClicked();
    EXPECT_NE (target.loadFileAsString(), firstVersion);
    EXPECT_FALSE (rig.pad.getLayoutManager().layoutNeedSave);

    // A name that already ends in .rvl: the chooser's own warning is the only question.
    dialogs.clear();
    dialogs.chosenFiles.push_back (target);
    rig.pad.buttonSaveAsClicked();
    EXPECT_EQ (dialogs.countOf (Kind::okCancel), 0);
    EXPECT_EQ (dialogs.countOf (Kind::saveFile), 1);

    // Another extension is kept and .rvl added after it.
    dialogs.chosenFiles.push_back (folder.getChildFile ("a.txt"));
    rig.pad.buttonSaveAsClicked();
    // The name a.txt gets .rvl appended, and the shown name keeps the .txt part.
    EXPECT_TRUE (folder.getChildFile ("a.txt.rvl").existsAsFile());
    EXPECT_EQ (shownName, "a.txt");
}

TEST_F (FileActions, ASaveThatFailsSaysSoNamingTheFileAndChangesNothing)
{
    editOpenLayout();
    const auto before = openXml();
    // A path inside a folder that does not exist, so writing it must fail.
    const auto unreachable = folder.getChildFile ("missing-folder").getChildFile ("song.rvl");

    struct Case
    {
        const char* what;
        std::function<void (FileActions&)> run;
    };
    const Case cases[] = {
        {"save as",
         [&unreachable] (FileActions& t)
         {
             t.dialogs.chosenFiles.push_back (unreachable);
             t.rig.pad.buttonSaveAsClicked();
         }},
        {"save to the remembered file",
         [&unreachable] (FileActions& t)
         {
             t.rig.pad.getLayoutManager().layoutPath = unreachable.getFullPathName().toStdString();
             t.rig.pad.buttonSaveClicked();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        dialogs.clear();
        c.run (*this);
        ASSERT_EQ (dialogs.countOf (Kind::messageBox), 1);
        EXPECT_EQ (dialogs.lastCall().title, PadLayout::kSaveFailedTitle);
        // The failure box contains the full path it could not write.
        EXPECT_TRUE (dialogs.lastCall().message.contains (unreachable.getFullPathName()));
        EXPECT_FALSE (unreachable.exists());
        EXPECT_EQ (openXml(), before);
        // A failed save leaves the layout and its unsaved flag as they were.
        EXPECT_TRUE (rig.pad.getLayoutManager().layoutNeedSave);
    }
}

TEST_F (FileActions, TheCloseQuestionAsksOnlyWithUnsavedChanges)
{
    rig.pad.getLayoutManager().layoutNeedSave = false;
    EXPECT_TRUE (rig.pad.alertLayoutNeedSaveBeforeExit());
    EXPECT_EQ (dialogs.getCalls().size(), 0u);

    editOpenLayout();
    // The first answer, no, keeps the program open and the call returns false; the second, yes,
    // lets it close.
    dialogs.okCancelAnswers = {false, true};
    EXPECT_FALSE (rig.pad.alertLayoutNeedSaveBeforeExit());
    EXPECT_EQ (dialogs.lastCall().message, "Do you want to still close the Ruvi Zent ?");
    EXPECT_TRUE (rig.pad.alertLayoutNeedSaveBeforeExit());
}

TEST_F (FileActions, ALayoutFileDroppedOnTheCanvasInAWindowOpensIt)
{
    // A real window with a native peer cannot be created without a display.
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    const auto file = writeLayoutFile ("dropped.rvl");
    editOpenLayout();
    juce::DocumentWindow window ("drop", juce::Colours::black, 0);
    window.setUsingNativeTitleBar (true);
    window.setResizable (true, false);
    window.setResizeLimits (840, 480, 1600, 1000);
    // The window shows the fixture's canvas without owning it; clearContentComponent at the end
    // detaches it before the window is destroyed.
    window.setContentNonOwned (&rig.pad, true);
    window.setTopLeftPosition (20, 20);
    window.setVisible (true);
    // Runs the message loop for 100 ms so the window is shown and has a peer.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);

    juce::ComponentPeer::DragInfo info;
    info.files.add (file.getFullPathName());
    // The canvas's centre in the peer's own coordinates, where the drop is delivered.
    info.position =
        peer->globalToLocal (rig.pad.localPointToGlobal (rig.pad.getLocalBounds().getCentre()).toFloat()).toInt();
    dialogs.okCancelAnswers = {true};
    // Both calls return true only if a component under the point takes the drag, so the canvas
    // itself must accept it.
    EXPECT_TRUE (peer->handleDragMove (info));
    EXPECT_TRUE (peer->handleDragDrop (info));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

    // The layout was edited, so the drop asks once before it opens the file.
    EXPECT_EQ (dialogs.countOf (Kind::okCancel), 1);
    EXPECT_EQ (shownName, "dropped");
    ASSERT_EQ (rig.pad.getElements().size(), 1);
    EXPECT_EQ (rig.pad.getElements()[0]->getRectangleUnits(), juce::Rectangle<int> (5, 5, 3, 3));
    window.clearContentComponent();
}
