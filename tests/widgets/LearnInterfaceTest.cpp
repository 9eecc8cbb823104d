/*
 * Tests LearnInterface, which puts a control's help text into a SideInfoPanel while the mouse is
 * over that control and clears it when the mouse leaves. HoverScene shows two controls in a real
 * window and feeds mouse moves through the window's peer, so enter and exit come from JUCE's own
 * hover tracking. The tests cover a control's child, a help object that has been removed, a panel
 * that is set later or taken away, and a copy of the text that the caller can't change. The last
 * test calls mouseEnter and mouseExit directly, with no window.
 */
#include "widgets/LearnInterface.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
/** A small window with two controls (the first with a child) and some empty room, driven by synthetic mouse moves. */
struct HoverScene
{
    // First covers x 0–100 and holds a child at 25–75; second covers 100–200; 200–300 is empty
    // room.
    HoverScene()
    {
        content.setSize (300, 100);
        content.addAndMakeVisible (first);
        content.addAndMakeVisible (second);
        first.setBounds (0, 0, 100, 100);
        first.addAndMakeVisible (inner);
        inner.setBounds (25, 25, 50, 50);
        second.setBounds (100, 0, 100, 100);
        // A window like the program's own, far from where the virtual display's real pointer rests.
        window.setUsingNativeTitleBar (true);
        // Not owned, because content is a member of the scene; true sizes the window to the 300 ×
        // 100 content.
        window.setContentNonOwned (&content, true);
        window.setTopLeftPosition (10, 10);
        window.setVisible (true);
    }

    void moveTo (int x, int y)
    {
        // A peer exists only once the window is on a display; the ASSERT returns from moveTo if it
        // is missing.
        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);
        // One synthetic move with no buttons held, in the peer's coordinates, with the current
        // time.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                {(float) x, (float) y},
                                juce::ModifierKeys(),
                                juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    }

    juce::Component content, first, inner, second;
    // Declared after content, so it is destroyed first and never outlives the content it shows.
    juce::DocumentWindow window{"Hover help", juce::Colours::black, juce::DocumentWindow::allButtons};
};
} // namespace

TEST (LearnInterface, ShowsTheTextOfTheControlUnderTheMouseAndClearsItOnExit)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    SideInfoPanel panel;
    HoverScene scene;
    juce::OwnedArray<LearnInterface> help;
    // Both help objects write to the same panel.
    help.add (new LearnInterface (scene.first, "First control", &panel));
    help.add (new LearnInterface (scene.second, "Second control", &panel));

    // The empty room belongs to no control, so the panel stays blank.
    scene.moveTo (250, 50);
    EXPECT_EQ (panel.getText(), "");

    scene.moveTo (10, 50);
    EXPECT_EQ (panel.getText(), "First control");

    scene.moveTo (50, 50); // into the child of the first control
    // The text stays, so entering the child is not treated as leaving the first control.
    EXPECT_EQ (panel.getText(), "First control");
    scene.moveTo (10, 10); // and back out of the child
    EXPECT_EQ (panel.getText(), "First control");

    scene.moveTo (150, 50);
    EXPECT_EQ (panel.getText(), "Second control");

    scene.moveTo (250, 50);
    EXPECT_EQ (panel.getText(), "");
    // The panel's title reads "LEARN".
    EXPECT_EQ (panel.getTitleSection().getTitleLabel().getText(), "LEARN");

    // Once the help object is gone its control shows nothing any more.
    help.remove (0);
    // The OwnedArray deleted the first help object, so hovering its control no longer writes
    // anything.
    scene.moveTo (10, 50);
    EXPECT_EQ (panel.getText(), "");
}

TEST (LearnInterface, WithoutAPanelNothingHappensUntilOneIsSet)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    SideInfoPanel panel;
    HoverScene scene;
    LearnInterface help (scene.first, "Open a layout", nullptr);
    // The object starts with no panel.
    EXPECT_EQ (help.getSideInfoPanel(), nullptr);

    // An enter and an exit with no panel leave the real panel blank.
    scene.moveTo (10, 50);
    scene.moveTo (250, 50);
    EXPECT_EQ (panel.getText(), "");

    // Set later, the panel receives the text on the next enter.
    help.setSideInfoPanel (&panel);
    scene.moveTo (10, 50);
    EXPECT_EQ (panel.getText(), "Open a layout");

    help.setSideInfoPanel (nullptr);
    scene.moveTo (250, 50);
    // The exit no longer reaches the panel, so the text from the last enter stays.
    EXPECT_EQ (panel.getText(), "Open a layout") << "a detached object no longer clears the panel";
}

TEST (LearnInterface, KeepsItsOwnCopyOfTheText)
{
    juce::Component control;
    SideInfoPanel panel;
    juce::String text ("Undo the last change");
    LearnInterface help (control, text, &panel);
    // Changing the caller's string after construction must not change the help text.
    text = "changed";
    EXPECT_EQ (help.getHelpText(), "Undo the last change");

    // Without a window the callbacks can still be driven directly.
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(),
                                  {},
                                  {},
                                  0.0f,
                                  0.0f,
                                  0.0f,
                                  0.0f,
                                  0.0f,
                                  &control,
                                  &control,
                                  juce::Time(),
                                  {},
                                  juce::Time(),
                                  0,
                                  false);
    help.mouseEnter (event);
    EXPECT_EQ (panel.getText(), "Undo the last change");
    help.mouseExit (event);
    EXPECT_EQ (panel.getText(), "");
}
