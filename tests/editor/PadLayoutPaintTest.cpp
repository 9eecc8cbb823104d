#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

using testsupport::PadLayoutRig;

namespace
{
bool isDotColour (juce::Colour c)
{
    return std::abs ((int) c.getRed() - 0x55) < 20 && std::abs ((int) c.getBlue() - 0x55) < 20;
}

bool isPadColour (juce::Colour c)
{
    return c.getARGB() == 0xff242428u;
}

/** Counts the 42 x 24 dot cells of a canvas of any size: a dot at the centre of every cell, pad colour between. */
void expectDotGrid (int width, int height)
{
    PadLayoutRig rig (width, height);
    rig.pad.getAltButton().setVisible (false);
    const auto image = rig.pad.createComponentSnapshot (rig.pad.getLocalBounds(), true, 1.0f);
    const auto uw = width / 42.0;
    const auto uh = height / 24.0;

    int dots = 0;
    for (int row = 1; row < 23; ++row)
        for (int column = 1; column < 41; ++column)
        {
            const auto centre = image.getPixelAt ((int) ((column + 0.5) * uw), (int) ((row + 0.5) * uh));
            const auto between = image.getPixelAt ((int) ((column + 0.1) * uw), (int) ((row + 0.1) * uh));
            dots += isDotColour (centre) && isPadColour (between) ? 1 : 0;
        }
    EXPECT_EQ (dots, 40 * 22) << width << " x " << height;
}
} // namespace

TEST (PadLayoutPaint, TheDotGridHas42By24DotsWhateverTheSize)
{
    expectDotGrid (840, 480);
    expectDotGrid (1200, 800);
    expectDotGrid (1000, 601);
}

TEST (PadLayoutPaint, TheAltToggleSitsAtTheLeftEdgeAndTheEmptyCanvasIsFramed)
{
    PadLayoutRig rig;
    EXPECT_EQ (rig.pad.getAltButton().getBounds(), juce::Rectangle<int> (0, 90, 20, 300));
    EXPECT_EQ (rig.pad.getAltButton().getName(), "altButton");

    const auto image = testsupport::saveSnapshot (rig.pad, "PadLayoutEmpty");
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
    ASSERT_TRUE (rig.add (ElementType::APIZone, {13, 8, 6, 6}));
    ASSERT_EQ (rig.pad.getElements().size(), 8);

    const auto image = testsupport::saveSnapshot (rig.pad, "PadLayoutGridKinds");
    // The last added element is selected: its frame is white.
    const auto frame = image.getPixelAt (13 * 20 + 40, (24 - 14) * 20 + 1);
    EXPECT_GT (frame.getBrightness(), 0.7f) << frame.toDisplayString (true);
    // Every element's top-left LED is lit somewhere other than the pad colour.
    for (auto* element : rig.pad.getElements())
    {
        const auto b = element->getBounds();
        bool lit = false;
        for (int dx = 0; dx < b.getWidth() && !lit; dx += 4)
            for (int dy = 0; dy < b.getHeight() && !lit; dy += 4)
                lit = !isPadColour (image.getPixelAt (b.getX() + dx, b.getY() + dy));
        EXPECT_TRUE (lit) << element->getRectangleUnits().toString();
    }
}
