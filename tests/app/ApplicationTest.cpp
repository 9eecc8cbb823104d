/*
 * Tests the application object and its main window: its name, version and instance rule, the
 * window's start size and size limits, and the unsaved-changes question asked when the window's
 * close button is pressed or the system requests a quit. The fixture swaps in fake MIDI ports and
 * fake native dialogs, installs an application factory that returns null while the application is
 * built, and counts quit requests instead of quitting. Each test queues its dialog answers in
 * okCancelAnswers before the close, then checks the recorded dialog calls, the quit counter and
 * the layout.
 */
#include "app/GUI_rivuApplication.h"
#include "app/MainComponent.h"
#include "editor/PadLayout.h"
#include "support/FakeMidiPorts.h"
#include "support/FakeNativeDialogs.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
// Installed as the framework's application factory for as long as the fixture runs; it builds
// nothing and returns null.
juce::JUCEApplicationBase* noApplication()
{
    return nullptr;
}

/** The application with its quit counted instead of ending the test's message loop. */
class CountingApplication : public GUI_rivuApplication
{
public:
    int quits = 0;

protected:
    // Counting instead of quitting keeps the test's message loop alive, and the quits counter
    // tells whether a close went through.
    void quitNow() override { ++quits; }
};

/** The application object as the runner makes it, with its window. */
struct ApplicationFixture : ::testing::Test
{
    void SetUp() override
    {
        // When skipped here, app stays null, and TearDown relies on that to return early.
        if (!testsupport::hasDisplay())
            GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

        // The framework only expects an application object in a program that has a factory for one.
        previousFactory = juce::JUCEApplicationBase::createInstance;
        // The factory is replaced before the application is constructed, and previousFactory holds
        // the old one for TearDown.
        juce::JUCEApplicationBase::createInstance = &noApplication;
        app = std::make_unique<CountingApplication>();
        app->initialise ({});
    }

    void TearDown() override
    {
        // Null only when SetUp was skipped for lack of a display.
        if (app == nullptr)
            return;
        app->shutdown();
        app.reset();
        // Restored only after the application is destroyed, so later tests see the factory they
        // had before.
        juce::JUCEApplicationBase::createInstance = previousFactory;
    }

    MainComponent& content() { return *app->getMainWindow()->getMainComponent(); }
    PadLayout& canvas() { return *content().getPadLayout(); }

    /** An edit that leaves the layout with unsaved changes. */
    void makeUnsavedChange()
    {
        // The property edit goes through the canvas's undo manager, and layoutNeedSave is set by
        // hand, so the close path finds unsaved changes.
        canvas().getLayoutManager().getRootTree().setProperty ("name", "Edited", &canvas().getUndoManager());
        canvas().getLayoutManager().layoutNeedSave = true;
    }

    testsupport::FakeMidiPorts ports;
    // Members are built in declaration order, so ports exists before this override takes it and
    // outlives it.
    MidiPorts::ScopedOverride portsOverride{ports};
    testsupport::FakeNativeDialogs dialogs;
    juce::JUCEApplicationBase::CreateInstanceFunction previousFactory = nullptr;
    // Declared last, so the application is destroyed before the dialog and port fakes it may still
    // use.
    std::unique_ptr<CountingApplication> app;
};
} // namespace

TEST_F (ApplicationFixture, NamesItselfAndOpensOneResizableWindowWithTheEditor)
{
    EXPECT_EQ (app->getApplicationName(), "RuviZent");
    EXPECT_EQ (app->getApplicationVersion(), "0.0.1");
    EXPECT_TRUE (app->moreThanOneInstanceAllowed());

    auto* window = app->getMainWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "RuviZent");
    EXPECT_TRUE (window->isUsingNativeTitleBar());
    EXPECT_TRUE (window->isResizable());
    ASSERT_NE (window->getMainComponent(), nullptr);
    EXPECT_EQ (window->getContentComponent()->getWidth(), 1200);
    EXPECT_EQ (window->getContentComponent()->getHeight(), 800);
    auto* constrainer = window->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 1000);
    EXPECT_EQ (constrainer->getMinimumHeight(), 600);

    // No unsaved changes: the close button quits without a question.
    window->closeButtonPressed();
    EXPECT_EQ (app->quits, 1);
    EXPECT_TRUE (dialogs.getCalls().empty());
}

TEST_F (ApplicationFixture, ClosingWithUnsavedChangesAsksAndCancelKeepsWindowAndLayout)
{
    makeUnsavedChange();
    const auto layoutBefore = canvas().getLayoutManager().getRootTree().toXmlString();

    // One queued answer: false stands for Cancel on the OK/Cancel question.
    dialogs.okCancelAnswers = {false};
    app->getMainWindow()->closeButtonPressed();

    ASSERT_EQ (dialogs.countOf (testsupport::FakeNativeDialogs::Kind::okCancel), 1);
    EXPECT_EQ (dialogs.lastCall().title, "Current layout has some unsaved changes which will be lost");
    EXPECT_EQ (dialogs.lastCall().message, "Do you want to still close the Ruvi Zent ?");
    EXPECT_EQ (app->quits, 0);
    ASSERT_NE (app->getMainWindow(), nullptr);
    EXPECT_TRUE (app->getMainWindow()->isVisible());
    // After Cancel, both the layout tree and its unsaved flag are exactly as they were before the
    // close.
    EXPECT_EQ (canvas().getLayoutManager().getRootTree().toXmlString(), layoutBefore);
    EXPECT_TRUE (canvas().getLayoutManager().layoutNeedSave);

    // A second close asks again, making two questions in all, and OK lets the quit through.
    dialogs.okCancelAnswers = {true};
    app->getMainWindow()->closeButtonPressed();
    EXPECT_EQ (dialogs.countOf (testsupport::FakeNativeDialogs::Kind::okCancel), 2);
    EXPECT_EQ (app->quits, 1);
}

TEST_F (ApplicationFixture, AQuitFromTheSystemAsksTheSameQuestion)
{
    makeUnsavedChange();

    dialogs.okCancelAnswers = {false};
    // The system's quit request takes the same path as the close button: the same question, and no
    // quit on Cancel.
    app->systemRequestedQuit();
    ASSERT_EQ (dialogs.countOf (testsupport::FakeNativeDialogs::Kind::okCancel), 1);
    EXPECT_EQ (dialogs.lastCall().title, "Current layout has some unsaved changes which will be lost");
    EXPECT_EQ (dialogs.lastCall().message, "Do you want to still close the Ruvi Zent ?");
    EXPECT_EQ (app->quits, 0) << "Cancel: the program stays with its unsaved layout";
    EXPECT_TRUE (canvas().getLayoutManager().layoutNeedSave);

    dialogs.okCancelAnswers = {true};
    app->systemRequestedQuit();
    EXPECT_EQ (app->quits, 1);
}
