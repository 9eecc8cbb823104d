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
