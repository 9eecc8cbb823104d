/*
 * Drives a keygrid settings panel inside a real desktop window and clicks its controls with mouse
 * events sent through the window's peer, so each click takes the same hit-testing path as a
 * user's. The fixture sizes the panel, shows the window and waits until the window manager has
 * settled on the requested size. The test then loads a new keygrid element, clicks the MPE toggle
 * and one expressivity bar button, and checks the element's tree, the row layout and that a single
 * undo reverts the whole click.
 */
#include "MidiPanelTestSupport.h"
#include "midipanels/IsoKeyboardMidiPanel.h"
#include "model/GlissandoTuneInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "support/Snapshot.h"

using namespace midipaneltest;

namespace
{
/** A keygrid panel in a real window, clicked with mouse events that go through the window's peer. */
struct PanelWindow
{
    PanelWindow()
    {
        // The panel gets its size before it becomes the window's content, so the content area is
        // asked to match the panel.
        panel.setSize (panelWidth, panelHeight);
        window.setUsingNativeTitleBar (true);
        window.setContentNonOwned (&panel, true);
        window.setTopLeftPosition (40, 40);
        window.setVisible (true);

        // The window manager may answer the first size with another one: wait until the panel has its own.
        testsupport::pumpMessageLoop (100);
        // The loop is bounded at 100 pumps. Every tenth try the content size is requested again,
        // in case the window manager replaced the earlier request.
        for (int tries = 0; tries < 100 && panel.getHeight() != panelHeight; ++tries)
        {
            if (tries % 10 == 9)
                window.setContentComponentSize (panelWidth, panelHeight);
            testsupport::pumpMessageLoop (20);
        }
        EXPECT_EQ (panel.getHeight(), panelHeight);
    }

    // The window shows the panel without owning it, so the panel is detached here, before the
    // members are destroyed.
    ~PanelWindow() { window.clearContentComponent(); }

    // Converts the target's centre into the peer component's coordinates and sends a move, then a
    // left press and then a release, with timestamps one step apart so they form one ordered
    // click.
    void clickOn (juce::Component& target)
    {
        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);
        const auto at = peer->getComponent().getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        auto send = [&] (juce::ModifierKeys buttons, int msLater)
        {
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                    at,
                                    buttons,
                                    juce::MouseInputSource::defaultPressure,
                                    juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis() + msLater);
        };
        // The hit test must find the target itself; if another component covers that point, the
        // click would land there instead.
        ASSERT_EQ (peer->getComponent().getComponentAt (at.toInt()), &target)
            << "the target is in view; window " << window.getBounds().toString();
        send ({}, 0);
        send (juce::ModifierKeys::leftButtonModifier, 1);
        send ({}, 2);
        testsupport::pumpMessageLoop();
    }

    static constexpr int panelWidth = 300;
    static constexpr int panelHeight = 760;
    IsoKeyboardMidiPanel panel;
    juce::DocumentWindow window{"MIDI panel", juce::Colours::black, juce::DocumentWindow::allButtons};
};
} // namespace

TEST (MidiPanelWindow, ClickingMpeAndABarButtonWithTheMouse)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    PanelWindow scene;
    juce::UndoManager undo;
    auto keyboard = defaultElement (ElementType::IsoKeyboard);
    auto attributes = keyboard.getChildWithName (KeyboardAttributesInterface::treeIdentifer);
    auto glissando = attributes.getChildWithName (GlissandoTuneInterface::treeIdentifer);
    scene.panel.loadElementState (keyboard, &undo);
    const auto before = contentHeight (scene.panel);

    // Starting a transaction just before the click lets the later undo prove that everything the
    // click changed is one step.
    undo.beginNewTransaction();
    scene.clickOn (scene.panel.rows.mpe.getToggleButton());
    EXPECT_EQ (static_cast<int> (attributes[KeyboardAttributesInterface::propMPEEnabled.property]), 1);
    // Turning MPE on also raises the glissando's pitch-bend range from 12 to 48 and shows the MPE
    // rows, which add 160 to the content height.
    EXPECT_EQ (static_cast<int> (glissando[GlissandoTuneInterface::propPitchBendRange.property]), 48);
    EXPECT_TRUE (scene.panel.rows.mpeMaster.isShown());
    EXPECT_EQ (contentHeight (scene.panel), before + 160);

    // The "Vibrato" page: Enabled, Intensity and Smoothing instead of the glissando's four rows.
    const auto controlChangeY = scene.panel.rows.controlChangeTitle.getY();
    scene.clickOn (*scene.panel.rows.expressivityBar.getButton (2));
    EXPECT_EQ (scene.panel.rows.expressivityBar.getSelectedIndex(), 2);
    // The page with one row fewer moves every row below it up by one row height, which is 30 here.
    EXPECT_EQ (scene.panel.rows.controlChangeTitle.getY(), controlChangeY - 30);
    testsupport::saveSnapshot (scene.panel, "MidiPanel_IsoKeyboard_Window");

    // The one undo must restore both the MPE flag and the pitch-bend range, and must leave nothing
    // further to undo.
    ASSERT_TRUE (undo.undo());
    EXPECT_FALSE (undo.canUndo()) << "the click was one step";
    EXPECT_EQ (static_cast<int> (attributes[KeyboardAttributesInterface::propMPEEnabled.property]), 0);
    EXPECT_EQ (static_cast<int> (glissando[GlissandoTuneInterface::propPitchBendRange.property]), 12);
}
