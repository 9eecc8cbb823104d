// Pictures of the keyboards as the canvas draws them, written to <build>/snapshots for a person to look at.
#include "editor/SequencerElement.h"

#include "BinaryData.h"
#include "editor/KeyboardCanvas.h"
#include "support/FakeNativeDialogs.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
/** The colour drawn at the centre of pad cell (x, y), y counted from the bottom. */
juce::Colour colourAtCell (const juce::Image& image, PadLayout& pad, int x, int y)
{
    const auto centre = pad.convertRectPadUnitsToBounds ({x, y, 1, 1}).getCentre();
    return image.getPixelAt (centre.x, centre.y);
}

/** A drawn LED against the colour it stands for: the LED's own shading keeps its centre within a few steps. */
::testing::AssertionResult showsColour (juce::Colour drawn, juce::uint32 rgb)
{
    const juce::Colour expected (0xff000000 | rgb);
    const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= 24; };
    if (near (drawn.getRed(), expected.getRed()) && near (drawn.getGreen(), expected.getGreen()) &&
        near (drawn.getBlue(), expected.getBlue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << drawn.toDisplayString (false) << " is not "
                                         << expected.toDisplayString (false);
}
} // namespace

TEST (KeyboardSnapshot, PianoKeyGridAndDrumPadOnOneHalf)
{
    testsupport::FakeNativeDialogs dialogs;
    KeyboardCanvas canvas;
    auto* piano = canvas.addKeyboard (ElementType::ChromaKeyboard, {1, 1, 21, 10}, 3, 10);
    auto* grid = canvas.addElement (ElementType::IsoKeyboard, {1, 12, 12, 12});
    auto* drums = canvas.addElement (ElementType::DrumpadKeyboard, {24, 4, 16, 16});
    ASSERT_NE (piano, nullptr);
    ASSERT_NE (grid, nullptr);
    ASSERT_NE (drums, nullptr);
    canvas.pad.selectElement (piano);

    const auto image = testsupport::saveSnapshot (canvas.pad, "KeyboardElements_PianoGridDrumPad");
    const auto background = canvas.pad.getPadBackgroundColour();

    // Every key lights its cells; the pad between the keyboards stays dark.
    EXPECT_NE (colourAtCell (image, canvas.pad, 2, 2), background) << "C, a white key";
    EXPECT_NE (colourAtCell (image, canvas.pad, 3, 9), background) << "C#, a black key";
    EXPECT_NE (colourAtCell (image, canvas.pad, 3, 9), colourAtCell (image, canvas.pad, 2, 2))
        << "black and white keys have their own styles";
    EXPECT_NE (colourAtCell (image, canvas.pad, 1, 12), background);
    EXPECT_NE (colourAtCell (image, canvas.pad, 39, 19), background);
    EXPECT_EQ (colourAtCell (image, canvas.pad, 30, 22), colourAtCell (image, canvas.pad, 41, 2))
        << "two cells of the bare pad";

    // The new keyboards' own colours, cell by cell (x from the left, y from the bottom of the pad). Each key draws
    // its style's edge colour on its border and its background colour inside.
    struct Cell
    {
        int x, y;
        juce::uint32 rgb;
        const char* what;
    };
    const Cell cells[] = {
        // Piano, keys 3 wide: the root C in 0x3F5BEA around 0x3F3F3F, the other white keys in 0x0025E4 around
        // black, the black keys (the upper five rows) in white around black.
        {1, 1, 0x3F5BEA, "piano: the border of the root C"},
        {2, 2, 0x3F3F3F, "piano: inside the root C"},
        {5, 1, 0x0025E4, "piano: the border of D"},
        {5, 3, 0x000000, "piano: inside D"},
        {2, 10, 0xFFFFFF, "piano: the border of C#"},
        {3, 8, 0x000000, "piano: inside C#"},
        // Key grid, keys 4 x 4 from its bottom left: the root in 0x8000FF around white.
        {1, 12, 0x8000FF, "key grid: the border of the root"},
        {2, 13, 0xFFFFFF, "key grid: inside the root"},
        // Drum pad, pads 4 x 4: the first pad in the gradient from red (0xFF0000) to 0x4800FF at -54 degrees, so
        // its bottom-left LED is blend(red, 0x4800FF, 0) and its top-right one 0x4800FF; the second pad dark,
        // black around white.
        {24, 4, 0xFE0000, "drum pad: the first pad's bottom left"},
        {27, 7, 0x4800FF, "drum pad: the first pad's top right"},
        {28, 4, 0x000000, "drum pad: the border of the second pad"},
        {29, 5, 0xFFFFFF, "drum pad: inside the second pad"},
    };
    for (const auto& cell : cells)
        EXPECT_TRUE (showsColour (colourAtCell (image, canvas.pad, cell.x, cell.y), cell.rgb)) << cell.what;
}

TEST (KeyboardSnapshot, SequencerShowsItsPictureWithTheKeysOnTop)
{
    testsupport::FakeNativeDialogs dialogs;
    KeyboardCanvas canvas;
    ASSERT_TRUE (canvas.pad.createElementAtLocation ({20, 12}, ElementType::Sequencer));

    const auto image = testsupport::saveSnapshot (canvas.pad, "KeyboardElements_Sequencer");
    const auto picture = juce::ImageFileFormat::loadFrom (BinaryData::sequencer_png, BinaryData::sequencer_pngSize);
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, 42, 24));

    // Away from the keys (columns 0 to 5), each cell shows its picture pixel at the centre of its LED.
    for (const auto cell : {juce::Point<int> (41, 23), juce::Point<int> (20, 12), juce::Point<int> (10, 0)})
    {
        const auto expected = picture.getPixelAt (cell.x, 23 - cell.y);
        const auto drawn = colourAtCell (image, canvas.pad, cell.x, cell.y);
        EXPECT_NEAR (drawn.getRed(), expected.getRed(), 8) << cell.toString();
        EXPECT_NEAR (drawn.getGreen(), expected.getGreen(), 8) << cell.toString();
        EXPECT_NEAR (drawn.getBlue(), expected.getBlue(), 8) << cell.toString();
    }
}
