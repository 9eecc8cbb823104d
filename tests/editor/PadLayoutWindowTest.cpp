#include "model/LayoutUtils.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;
using Rects = std::vector<R>;

/**
    The canvas in a real window, driven through the window's peer like the platform's own events. The platform
    layer also records the modifier keys of every event it delivers; the scene does the same, so code that asks
    for the modifiers held right now (Alt, command) sees what the event carried.
*/
struct WindowScene
{
    WindowScene()
    {
        window.setUsingNativeTitleBar (true);
        // The test display's window manager may resize a window after mapping it: keep it large, and compute
        // every pixel from the canvas's actual size.
        window.setResizable (true, false);
        window.setResizeLimits (840, 480, 1600, 1000);
        window.setContentNonOwned (&rig.pad, true);
        window.setTopLeftPosition (20, 20);
        window.setVisible (true);
        window.toFront (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    }

    ~WindowScene() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }

    /** A pixel point of the canvas in the peer's coordinates. */
    juce::Point<float> inPeer (juce::Point<int> canvasPixel)
    {
        return window.getPeer()->globalToLocal (rig.pad.localPointToGlobal (canvasPixel).toFloat());
    }

    void mouse (juce::Point<int> canvasPixel, juce::ModifierKeys modifiers)
    {
        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);
        juce::ModifierKeys::currentModifiers = modifiers;
        time += 50;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                inPeer (canvasPixel),
                                modifiers,
                                juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation,
                                time);
    }

    /** Press, move in a few steps and release, with the given keys held throughout. */
    void
    drag (juce::Point<int> from, juce::Point<int> to, int keys = 0, int button = juce::ModifierKeys::leftButtonModifier)
    {
        mouse (from, juce::ModifierKeys (keys));
        mouse (from, juce::ModifierKeys (keys | button));
        for (int step = 1; step <= 4; ++step)
            mouse (from + (to - from) * step / 4, juce::ModifierKeys (keys | button));
        mouse (to, juce::ModifierKeys (keys));
    }

    bool key (int keyCode, int modifiers = 0, juce::juce_wchar text = 0)
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (modifiers);
        const auto used =
            window.getPeer()->handleKeyPress (juce::KeyPress (keyCode, juce::ModifierKeys (modifiers), text));
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
        return used;
    }

    /** Ends the current undo step as the canvas's 500 ms timer does. */
    void waitForUndoStep() { rig.closeUndoStep(); }

    testsupport::FakeNativeDialogs dialogs;
    testsupport::PadLayoutRig rig;
    juce::DocumentWindow window{"Pad canvas", juce::Colours::black, juce::DocumentWindow::allButtons};
    juce::int64 time = juce::Time::currentTimeMillis();
};

/** The centre pixel of a rectangle in pad units. */
juce::Point<int> centreOf (const PadLayout& pad, R units)
{
    return pad.convertRectPadUnitsToBounds (units).getCentre();
}

/** A move of whole pad units in pixels (y upwards). */
juce::Point<int> unitsToPixels (const PadLayout& pad, int dx, int dy)
{
    return {juce::roundToInt (dx * pad.getSizeUnitWidth()), -juce::roundToInt (dy * pad.getSizeUnitHeight())};
}
} // namespace

TEST (PadLayoutWindow, DragAltDragCopyPasteDeleteAndUndoWithRealEvents)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    WindowScene scene;
    auto& pad = scene.rig.pad;
    ASSERT_TRUE (scene.rig.add (ElementType::Key, {2, 2, 3, 3}));
    scene.waitForUndoStep();

    // Drag the key 5 units right and 2 up.
    scene.drag (centreOf (pad, {2, 2, 3, 3}), centreOf (pad, {2, 2, 3, 3}) + unitsToPixels (pad, 5, 2));
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}}));
    EXPECT_EQ (pad.getElements()[0]->getBounds(), pad.convertRectPadUnitsToBounds ({7, 4, 3, 3}));
    EXPECT_FALSE (pad.getOutline().isVisible());
    scene.waitForUndoStep();

    // Alt-drag it 10 units right: a copy there, the original stays.
    scene.drag (centreOf (pad, {7, 4, 3, 3}),
                centreOf (pad, {7, 4, 3, 3}) + unitsToPixels (pad, 10, 0),
                juce::ModifierKeys::altModifier);
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}, {17, 4, 3, 3}}));
    ASSERT_EQ (pad.getSelection().size(), 1);
    EXPECT_EQ (pad.getSelection().getFirst()->getRectangleUnits(), R (17, 4, 3, 3));
    scene.waitForUndoStep();

    // A right-button drag neither selects nor moves nor copies.
    scene.drag (centreOf (pad, {7, 4, 3, 3}),
                centreOf (pad, {7, 4, 3, 3}) + unitsToPixels (pad, 0, 3),
                0,
                juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}, {17, 4, 3, 3}}));
    EXPECT_EQ (pad.getSelection().getFirst()->getRectangleUnits(), R (17, 4, 3, 3));

    // Ctrl+C, Ctrl+V: the copy's own place is taken, so the paste lands one width to the right.
    EXPECT_TRUE (scene.key ('C', juce::ModifierKeys::commandModifier, 'c'));
    EXPECT_TRUE (scene.key ('V', juce::ModifierKeys::commandModifier, 'v'));
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}, {17, 4, 3, 3}, {20, 4, 3, 3}}));
    scene.waitForUndoStep();

    // Delete removes the pasted key, which is selected.
    EXPECT_TRUE (scene.key (juce::KeyPress::deleteKey));
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}, {17, 4, 3, 3}}));
    EXPECT_EQ (pad.getElements().size(), 2);
    scene.waitForUndoStep();

    // Ctrl+Z brings it back, and a second one takes the paste away again.
    EXPECT_TRUE (scene.key ('Z', juce::ModifierKeys::commandModifier, 'z'));
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}, {17, 4, 3, 3}, {20, 4, 3, 3}}));
    EXPECT_EQ (pad.getElements().size(), 3);
    EXPECT_TRUE (scene.key ('Z', juce::ModifierKeys::commandModifier, 'z'));
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{7, 4, 3, 3}, {17, 4, 3, 3}}));

    // Two more undo the Alt copy and the drag.
    scene.key ('Z', juce::ModifierKeys::commandModifier, 'z');
    scene.key ('Z', juce::ModifierKeys::commandModifier, 'z');
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{2, 2, 3, 3}}));
    EXPECT_TRUE (scene.dialogs.getCalls().empty());
}

TEST (PadLayoutWindow, ABorderDragResizesInWholeUnitsAndARefusedOneShowsTheOutlineUntilRelease)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    WindowScene scene;
    auto& pad = scene.rig.pad;
    ASSERT_TRUE (scene.rig.add (ElementType::Fader2D, {2, 2, 4, 4}));
    ASSERT_TRUE (scene.rig.add (ElementType::Key, {10, 2, 3, 3}));

    // Grab the right edge of the fader 2 pixels inside and pull it 3 units right.
    const auto fader = pad.convertRectPadUnitsToBounds ({2, 2, 4, 4});
    const juce::Point<int> edge (fader.getRight() - 2, fader.getCentreY());
    scene.mouse (edge, {});
    scene.mouse (edge, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    scene.mouse (edge + unitsToPixels (pad, 3, 0), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (scene.rig.shownRectangles()[0], R (2, 2, 7, 4));

    // Further, onto the key: refused, the grey outline shows where, until the release.
    scene.mouse (edge + unitsToPixels (pad, 10, 0), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (scene.rig.shownRectangles()[0], R (2, 2, 7, 4));
    EXPECT_TRUE (pad.getOutline().isVisible());
    EXPECT_EQ (pad.getOutline().getRectangleUnits(), R (2, 2, 14, 4));
    scene.mouse (edge + unitsToPixels (pad, 10, 0), {});
    EXPECT_FALSE (pad.getOutline().isVisible());
    EXPECT_EQ (scene.rig.shownRectangles(), Rects ({{2, 2, 7, 4}, {10, 2, 3, 3}}));
}
