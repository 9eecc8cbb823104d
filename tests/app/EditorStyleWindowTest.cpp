#include "app/MainComponent.h"
#include "editor/PadLayout.h"
#include "model/KeyboardInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleInterface.h"
#include "support/FakeMidiPorts.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
/** The running editor in a window of its own, tall enough for the style column, driven through the window's peer. */
struct EditorStyleWindow : ::testing::Test
{
    void SetUp() override
    {
        if (!testsupport::hasDisplay())
            GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

        window = std::make_unique<MainComponent>();
        window->setSize (1000, 960);
        window->setTopLeftPosition (810, 20);
        window->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window->setVisible (true);
        pump (100);
        ASSERT_NE (window->getPeer(), nullptr);
    }

    void TearDown() override
    {
        if (window != nullptr)
            window->removeFromDesktop();
        window.reset();
    }

    static void pump (int ms = 10) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

    void mouseAt (juce::Component& component, juce::Point<int> local, juce::ModifierKeys buttons = {})
    {
        auto* peer = window->getPeer();
        const auto inPeer = peer->globalToLocal (component.localPointToGlobal (local).toFloat());
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                inPeer,
                                buttons,
                                juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    }

    void click (juce::Component& component, juce::Point<int> local)
    {
        mouseAt (component, local);
        mouseAt (component, local, juce::ModifierKeys::leftButtonModifier);
        mouseAt (component, local);
        pump (20);
    }

    void click (juce::Component& component) { click (component, component.getLocalBounds().getCentre()); }

    void drag (juce::Component& from, juce::Component& to, juce::Point<int> target)
    {
        const auto start = from.getLocalBounds().getCentre();
        mouseAt (from, start);
        mouseAt (from, start, juce::ModifierKeys::leftButtonModifier);
        const auto startInTarget = to.getLocalPoint (&from, start);
        for (int step = 1; step <= 8; ++step)
            mouseAt (to, startInTarget + (target - startInTarget) * step / 8, juce::ModifierKeys::leftButtonModifier);
        mouseAt (to, target);
        pump (20);
        for (int i = 0; i < 100 && window->isDragAndDropActive(); ++i)
            pump (10);
    }

    bool ctrlZ()
    {
        const auto modifiers = juce::ModifierKeys (juce::ModifierKeys::commandModifier);
        juce::ModifierKeys::currentModifiers = modifiers;
        const auto used = window->getPeer()->handleKeyPress (juce::KeyPress ('z', modifiers, 'z'));
        juce::ModifierKeys::currentModifiers = {};
        pump (20);
        return used;
    }

    /** Ends the current undo step as the canvas's 500 ms timer does. */
    void waitForUndoStep() { testsupport::closeUndoStep (*window->getPadLayout()); }

    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    testsupport::FakeNativeDialogs dialogs;
    std::unique_ptr<MainComponent> window;
};

juce::ValueTree propertiesOf (const juce::ValueTree& style)
{
    return StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
}

/** How many pixels differ between two images of one size. */
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++count;
    return count;
}
} // namespace

TEST_F (EditorStyleWindow, PickingAKeyAndAColourRestylesTheDrumPadAndCtrlZRestoresIt)
{
    auto& editor = window->getCreationComponent();
    auto& pad = *window->getPadLayout();
    auto& tabs = editor.getSettingsPanel();
    auto& palette = editor.getComposePanel();

    // Drop a drum pad from the palette.
    auto* button = palette.findButton ("Drumpad");
    ASSERT_NE (button, nullptr);
    palette.getViewport().setViewPosition (0, juce::jmax (0, button->getBottom() - palette.getViewport().getHeight()));
    pump();
    const auto target = juce::Point<int> ((int) std::round (10 * pad.getSizeUnitWidth()),
                                          (int) std::round ((24 - 16) * pad.getSizeUnitHeight()));
    drag (*button, pad, target);
    ASSERT_EQ (pad.getElements().size(), 1);
    waitForUndoStep();

    // Select it, then open "STYLE".
    auto* element = pad.getElements()[0];
    click (*element, {5, 5});
    auto keyboard = element->getElementTree();
    ASSERT_TRUE (keyboard.hasType (KeyboardInterface::getTreeIdentifier()));
    EXPECT_EQ (tabs.getShownMidiPanel(), &tabs.drumpadKeyboardMidiPanel);
    click (*tabs.getTabbedButtonBar().getTabButton (1));
    ASSERT_EQ (tabs.getCurrentTabIndex(), 1);
    auto& panel = tabs.drumpadKeyboardAppearancePanel;
    ASSERT_EQ (tabs.getShownAppearancePanel(), &panel);
    ASSERT_TRUE (panel.isShowing());

    // Pick degree V (the pads of E), then a colour in the picker.
    auto* cell = panel.degreeSelector.findCell (4);
    ASSERT_NE (cell, nullptr);
    panel.getViewport().setViewPosition (0, 0);
    click (*cell);
    EXPECT_EQ (panel.degreeSelector.getSelectedDegrees(), std::vector<DegreeNoteSelector::ScaleDegree> ({4}));
    const auto style = KeyboardInterface::getTreeChromaNoteStyles (keyboard, 4);
    const auto otherStyle = KeyboardInterface::getTreeChromaNoteStyles (keyboard, 0).createCopy();
    const auto styleBefore = style.createCopy();
    const auto canvasBefore = pad.createComponentSnapshot (pad.getLocalBounds());

    auto* selected = panel.getSelectedRow();
    ASSERT_NE (selected, nullptr);
    ASSERT_TRUE (panel.stylePanel.isOnShownPage (selected));
    const auto key = selected->getPropertyHolder()->getProperty();
    auto& picker = panel.getPicker();
    panel.getViewport().setViewPosition (0, juce::jmax (0, picker.getY() - 20));
    pump();
    ASSERT_TRUE (picker.isShowing());
    click (picker, picker.getLocalBounds().getCentre() + juce::Point<int> (0, 20));
    waitForUndoStep();

    EXPECT_FALSE (style.isEquivalentTo (styleBefore)) << "the chosen key's style took the colour";
    EXPECT_NE (propertiesOf (style)[key], propertiesOf (styleBefore)[key]);
    EXPECT_TRUE (KeyboardInterface::getTreeChromaNoteStyles (keyboard, 0).isEquivalentTo (otherStyle));
    // The keyboard redraws its LEDs on its next tick.
    auto canvasAfter = pad.createComponentSnapshot (pad.getLocalBounds());
    for (int i = 0; i < 100 && differingPixels (canvasBefore, canvasAfter) == 0; ++i)
    {
        pump (10);
        canvasAfter = pad.createComponentSnapshot (pad.getLocalBounds());
    }
    EXPECT_GT (differingPixels (canvasBefore, canvasAfter), 0) << "the LED preview shows the new colour";
    testsupport::saveSnapshot (*window, "editor-with-selected-drumpad-style");

    // Back on the canvas (a click on the element), Ctrl+Z takes the colour back, in the tree and on the canvas.
    click (*element, {5, 5});
    EXPECT_TRUE (pad.hasKeyboardFocus (false));
    EXPECT_TRUE (ctrlZ());
    EXPECT_TRUE (style.isEquivalentTo (styleBefore));
    EXPECT_EQ (pad.getElements().size(), 1) << "the drop is a step of its own";
    mouseAt (picker, {5, 5}); // where the pointer was for the first picture
    pump (400);               // the keyboard redraws its LEDs on its next tick
    const auto canvasUndone = pad.createComponentSnapshot (pad.getLocalBounds());
    EXPECT_EQ (differingPixels (canvasBefore, canvasUndone), 0);
}
