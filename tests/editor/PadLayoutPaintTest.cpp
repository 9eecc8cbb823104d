/*
 * Paints the canvas into images and probes single pixels: the dot grid at several canvas sizes,
 * the border and the alt toggle, one element of every grid kind, repaints after a property edit,
 * selection and move, and the alt toggle's own look and feel drawn in isolation. isDotColour
 * allows a tolerance on red and blue only, while isPadColour needs an exact ARGB match, so any
 * blending fails it.
 */
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

using testsupport::PadLayoutRig;

namespace
{
bool isDotColour (juce::Colour c)
{
    // Green is not checked; red and blue may each differ by up to 19.
    return std::abs ((int) c.getRed() - 0x55) < 20 && std::abs ((int) c.getBlue() - 0x55) < 20;
}

bool isPadColour (juce::Colour c)
{
    return c.getARGB() == 0xff242428u;
}

/** Counts the 42 x 24 dot cells of a canvas of any size: a dot at the centre of every cell, pad colour between. */
void expectDotGrid (int width, int height)
{
    // A canvas of the given pixel size, so units are fractional when it is not a multiple of 42 by
    // 24.
    PadLayoutRig rig (width, height);
    // Hidden so the snapshot holds only the canvas paint.
    rig.pad.getAltButton().setVisible (false);
    const auto image = rig.pad.createComponentSnapshot (rig.pad.getLocalBounds(), true, 1.0f);
    // For a width of 1000 this is about 23.81 pixels per unit.
    const auto uw = width / 42.0;
    const auto uh = height / 24.0;

    int dots = 0;
    // Rows 1 to 22 and columns 1 to 40 only, skipping the border cells: 22 * 40 = 880 probes.
    for (int row = 1; row < 23; ++row)
        for (int column = 1; column < 41; ++column)
        {
            // The centre probe sits half a unit into the cell and the between probe a tenth of a
            // unit in, both truncated to whole pixels.
            const auto centre = image.getPixelAt ((int) ((column + 0.5) * uw), (int) ((row + 0.5) * uh));
            const auto between = image.getPixelAt ((int) ((column + 0.1) * uw), (int) ((row + 0.1) * uh));
            dots += isDotColour (centre) && isPadColour (between) ? 1 : 0;
        }
    // Every probed cell must show a dot with pad colour around it.
    EXPECT_EQ (dots, 40 * 22) << width << " x " << height;
}
} // namespace

TEST (PadLayoutPaint, TheDotGridHas42By24DotsWhateverTheSize)
{
    expectDotGrid (840, 480);
    expectDotGrid (1200, 800);
    // A height of 601 gives a unit height that is not a whole number of pixels.
    expectDotGrid (1000, 601);
}

TEST (PadLayoutPaint, TheAltToggleSitsAtTheLeftEdgeAndTheEmptyCanvasIsFramed)
{
    PadLayoutRig rig;
    // At 840 x 480 the toggle is a 20-pixel strip on the left edge.
    EXPECT_EQ (rig.pad.getAltButton().getBounds(), juce::Rectangle<int> (0, 90, 20, 300));
    EXPECT_EQ (rig.pad.getAltButton().getName(), "altButton");

    const auto image = testsupport::saveSnapshot (rig.pad, "PadLayoutEmpty");
    // Near the top, just inside the border, is plain pad colour.
    EXPECT_TRUE (isPadColour (image.getPixelAt (400, 5)));
    EXPECT_TRUE (isDotColour (image.getPixelAt (420, 0))) << "the border";
    EXPECT_TRUE (isDotColour (image.getPixelAt (839, 240))) << "the border";
}

TEST (PadLayoutPaint, OneElementOfEveryGridKindWithItsPreview)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    // The session grid on the right half; the other kinds on the left, rows 0 to 5 left for keyboards.
    ASSERT_TRUE (rig.add (ElementType::AbletonLaunchPad, {21, 0, 21, 24}));
    ASSERT_TRUE (rig.add (ElementType::Key, {1, 16, 6, 6}));
    ASSERT_TRUE (rig.add (ElementType::ButtonNote, {8, 19, 3, 3}));
    ASSERT_TRUE (rig.add (ElementType::ButtonControlChange, {12, 19, 3, 3}));
    ASSERT_TRUE (rig.add (ElementType::ButtonProgramChange, {16, 19, 3, 3}));
    ASSERT_TRUE (rig.add (ElementType::Fader1D, {1, 6, 2, 9}));
    ASSERT_TRUE (rig.add (ElementType::Fader2D, {4, 6, 8, 9}));
    // A keyboard of each kind that shares a half with other elements (a sequencer takes a half of its own).
    ASSERT_TRUE (rig.add (ElementType::ChromaKeyboard, {1, 0, 9, 6}));
    ASSERT_TRUE (rig.add (ElementType::IsoKeyboard, {11, 0, 4, 4}));
    ASSERT_TRUE (rig.add (ElementType::DrumpadKeyboard, {16, 0, 4, 4}));
    ASSERT_TRUE (rig.add (ElementType::APIZone, {13, 8, 6, 6}));
    // Eleven rig.add calls, each giving one component.
    ASSERT_EQ (rig.pad.getElements().size(), 11);

    const auto image = testsupport::saveSnapshot (rig.pad, "PadLayoutGridKinds");
    // The last added element is selected: its frame is white.
    const auto frame = image.getPixelAt (13 * 20 + 40, (24 - 14) * 20 + 1);
    EXPECT_GT (frame.getBrightness(), 0.7f) << frame.toDisplayString (true);
    // Every element's top-left LED is lit somewhere other than the pad colour.
    for (auto* element : rig.pad.getElements())
    {
        const auto b = element->getBounds();
        bool lit = false;
        // A 4-pixel step over the element's bounds; one non-pad pixel anywhere is enough.
        for (int dx = 0; dx < b.getWidth() && !lit; dx += 4)
            for (int dy = 0; dy < b.getHeight() && !lit; dy += 4)
                lit = !isPadColour (image.getPixelAt (b.getX() + dx, b.getY() + dy));
        EXPECT_TRUE (lit) << element->getRectangleUnits().toString();
    }
}

TEST (PadLayoutPaint, EditsAndSelectionShowOnTheNextPaintOfTheCanvas)
{
    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    ASSERT_TRUE (rig.add (ElementType::ButtonNote, {4, 0, 3, 3}));
    ASSERT_TRUE (rig.add (ElementType::ButtonNote, {10, 0, 3, 3}));
    const auto snapshot = [&rig] { return rig.pad.createComponentSnapshot (rig.pad.getLocalBounds(), true, 1.0f); };
    // For the button at {4, 0, 3, 3}: the LED probe (90, 470) lies in unit row 0 (pixels 460 to
    // 480), and the frame probe (110, 421) is one pixel below its top edge at (24 - 3) * 20 = 420.
    const juce::Point<int> firstLed (4 * 20 + 10, 23 * 20 + 10), firstFrame (5 * 20 + 10, 21 * 20 + 1);

    auto before = snapshot();
    // An unselected frame is dark.
    EXPECT_LT (before.getPixelAt (firstFrame.x, firstFrame.y).getBrightness(), 0.5f);

    // The edge colour is set straight on the first element's tree without undo, and the next
    // snapshot must already show it.
    rig.pad.getShownHalf()
        .getChild (0)
        .getChildWithName ("Style")
        .getChildWithName ("StyleAttributes")
        .getChild (0)
        .setProperty ("edgeColor", 0x00FF00, nullptr);
    auto after = snapshot();
    const auto led = after.getPixelAt (firstLed.x, firstLed.y);
    EXPECT_GT (led.getGreen(), 200) << led.toDisplayString (false);
    EXPECT_LT (led.getRed(), 40) << led.toDisplayString (false);

    rig.pad.selectElement (rig.pad.getElements()[0]);
    after = snapshot();
    // Selection brightens the frame.
    EXPECT_GT (after.getPixelAt (firstFrame.x, firstFrame.y).getBrightness(), 0.7f);

    // A move shows at the new place, at the same size.
    ASSERT_TRUE (rig.pad.getElements()[0]->trySetRectangleUnits ({4, 5, 3, 3}));
    after = snapshot();
    EXPECT_GT (after.getPixelAt (firstLed.x, firstLed.y - 100).getGreen(), 200);
    EXPECT_LT (after.getPixelAt (firstLed.x, firstLed.y).getGreen(), 100) << "nothing left at the old place";
}

TEST (PadLayoutPaint, TheAltToggleIsAnOutlinedTabThatLightensWhenHighlighted)
{
    PadLayoutRig rig;
    auto& button = rig.pad.getAltButton();
    AltButtonLookAndFeel lookAndFeel;
    juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
    // Draws the background straight into an image the size of the button, cleared to transparent
    // first, so each pixel comes from this one call.
    const auto draw = [&] (bool highlighted, bool down)
    {
        image.clear (image.getBounds());
        juce::Graphics g (image);
        lookAndFeel.drawButtonBackground (g, button, juce::Colour (0xff323238), highlighted, down);
    };

    draw (false, false);
    const auto fill = image.getPixelAt (8, 150);
    // The plain fill is the given colour with its saturation scaled by 0.9.
    EXPECT_EQ (fill.getARGB(), juce::Colour (0xff323238).withMultipliedSaturation (0.9f).getARGB());
    EXPECT_EQ (image.getPixelAt (0, 150).getRed(), 0x55) << "the outline is the button's outline colour";
    // The right side is shorter: above the tab's top-right corner nothing is drawn.
    EXPECT_EQ (image.getPixelAt (18, 5).getAlpha(), 0);
    // Same height, left side: the outline reaches it, so it is opaque.
    EXPECT_EQ (image.getPixelAt (2, 5).getAlpha(), 255);

    draw (true, false);
    const auto highlighted = image.getPixelAt (8, 150);
    draw (false, true);
    const auto down = image.getPixelAt (8, 150);
    EXPECT_GT (highlighted.getBrightness(), fill.getBrightness());
    // Pressed is brighter than highlighted, which is brighter than plain.
    EXPECT_GT (down.getBrightness(), highlighted.getBrightness());
}
