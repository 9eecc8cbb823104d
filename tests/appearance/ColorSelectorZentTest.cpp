/*
 * Tests the colour picker and its listeners. Picks made by setColor or by dragging on the colour
 * space view reach listeners only through the message loop, and a repeated colour sends nothing. A
 * snapshot with swatches checks drawn pixels. A recording listener keeps each colour it hears, and
 * drain pumps the loop so pending notices arrive.
 */
#include "appearance/ColorSelectorZent.h"
#include "appearance/ColourPreviewComp.h"
#include "appearance/ColourSpaceView.h"
#include "appearance/SwatchManager.h"
#include "support/MessageLoop.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
struct RecordingListener : ColorSelectorZentListener
{
    // Keeps every colour in the order it is delivered.
    void colorChanged (const juce::Colour& colour) override { told.push_back (colour); }
    std::vector<juce::Colour> told;
};

/** Delivers what is pending and then some, so that "nothing was told" means nothing will be. */
void drain()
{
    testsupport::pumpMessageLoop (50);
}
} // namespace

TEST (ColorSelectorZent, StartsGreenAndTellsListenersAddedBeforeTheLoopRunsOnce)
{
    ColorSelectorZent picker;
    EXPECT_EQ (picker.getColor(), juce::Colours::green);
    EXPECT_EQ (picker.getSelector().getName(), "Color Selector");

    RecordingListener listener;
    picker.addListener (&listener);
    // A listener added before the loop first runs still hears the starting green, exactly once.
    drain();
    ASSERT_EQ (listener.told.size(), 1u);
    EXPECT_EQ (listener.told[0], juce::Colours::green);
    picker.removeListener (&listener);
}

TEST (ColorSelectorZent, SettingTheSameColourAgainSendsNothing)
{
    ColorSelectorZent picker;
    // Drained before the listener is added, so the starting green is not counted.
    drain();
    RecordingListener listener;
    picker.addListener (&listener);

    picker.setColor (juce::Colour (0xff123456), true);
    drain();
    ASSERT_EQ (listener.told.size(), 1u);
    EXPECT_EQ (listener.told[0], juce::Colour (0xff123456));

    // The picker compares the new colour with its current one and posts nothing when they match.
    picker.setColor (juce::Colour (0xff123456), true);
    drain();
    EXPECT_EQ (listener.told.size(), 1u) << "no echo for the colour the picker already has";
    picker.removeListener (&listener);
}

TEST (ColorSelectorZent, WithoutNotifyTheViewFollowsButNoListenerHears)
{
    ColorSelectorZent picker;
    picker.setBounds (0, 0, 200, 250);
    drain();
    RecordingListener listener;
    picker.addListener (&listener);

    // With notify false, the colour, hex label, hue, saturation and brightness all follow, but
    // nothing is posted.
    picker.setColor (juce::Colour (0xffff0080), false);
    drain();
    EXPECT_TRUE (listener.told.empty());
    EXPECT_EQ (picker.getColor(), juce::Colour (0xffff0080));
    // The label shows the six red, green and blue hex digits in upper case, without alpha.
    EXPECT_EQ (picker.getSelector().getColourPreview()->getColourLabel().getText(), "FF0080");
    float h, s, v;
    juce::Colour (0xffff0080).getHSB (h, s, v);
    EXPECT_FLOAT_EQ (picker.getSelector().getHue(), h);
    EXPECT_FLOAT_EQ (picker.getSelector().getSaturation(), s);
    EXPECT_FLOAT_EQ (picker.getSelector().getBrightness(), v);
    picker.removeListener (&listener);
}

TEST (ColorSelectorZent, SeveralPicksBeforeADeliveryArriveAsTheLatestColourToEveryListenerInOrder)
{
    ColorSelectorZent picker;
    picker.setBounds (0, 0, 200, 250);
    drain();

    std::vector<juce::String> log;
    struct Named : ColorSelectorZentListener
    {
        Named (juce::String n, std::vector<juce::String>& l)
            : name (std::move (n))
            , log (l)
        {
        }
        void colorChanged (const juce::Colour& c) override { log.push_back (name + " " + c.toDisplayString (false)); }
        juce::String name;
        std::vector<juce::String>& log;
    } first ("first", log), second ("second", log);
    picker.addListener (&first);
    picker.addListener (&second);
    // first is added twice and is told twice, in the order in which the listeners were added.
    picker.addListener (&first);

    auto& view = picker.getSelector().getColourSpaceView();
    // Down, drag and up all change the colour, yet each listener entry gets one delivery carrying
    // only the latest colour.
    view.mouseDown (testsupport::mouseEventAt (view, {184, 104})); // hue 0.25 on the ring
    view.mouseDrag (testsupport::mouseEventAt (view, {96, 192}));  // hue 0.5
    view.mouseUp (testsupport::mouseEventAt (view, {96, 192}));
    EXPECT_TRUE (log.empty()) << "changes are delivered by the message loop";
    drain();

    const auto colour = picker.getColor().toDisplayString (false);
    const std::vector<juce::String> expected{"first " + colour, "second " + colour, "first " + colour};
    EXPECT_EQ (log, expected);
    picker.removeListener (&first);
    picker.removeListener (&second);
}

TEST (ColorSelectorZent, SnapshotWithSwatches)
{
    SwatchManager::Colours colours{};
    struct Panel : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff323238)); }
    } panel;
    ColorSelectorZent picker;
    SwatchManager swatches (&colours);
    swatches.setColorSelectorZent (&picker);
    panel.addAndMakeVisible (picker);
    panel.addAndMakeVisible (swatches);
    panel.setSize (240, 290);
    picker.setBounds (0, 0, 240, 258);
    swatches.setBounds (0, 258, 240, 32);

    // Each swatchOnClick on an empty swatch stores the picker's colour at that moment: swatch 0
    // takes FF0080, swatch 1 takes 1E0397, and the picker ends on 2AFFAA.
    picker.setColor (juce::Colour (0xffff0080), false);
    swatches.swatchOnClick (&swatches.getSwatch (0));
    picker.setColor (juce::Colour (0xff1e0397), false);
    swatches.swatchOnClick (&swatches.getSwatch (1));
    picker.setColor (juce::Colour (0xff2affaa), false);

    auto image = testsupport::saveSnapshot (panel, "ColourPickerWithSwatches");
    // The patch of the hex strip, the filled swatches and the empty ones.
    EXPECT_EQ (image.getPixelAt (picker.getWidth() - 20, 20), juce::Colour (0xff2affaa));
    // Swatches sit at x 5 and 30, 7 below the strip's top at 258, and each is sampled 9 pixels in
    // from its corner.
    EXPECT_EQ (image.getPixelAt (5 + 9, 258 + 7 + 9), juce::Colour (0xffff0080));
    EXPECT_EQ (image.getPixelAt (30 + 9, 258 + 7 + 9), juce::Colour (0xff1e0397));
    // The ring straight right of the centre shows hue 0.25 at full saturation.
    const auto& view = picker.getSelector().getColourSpaceView();
    // The point halfway between the ring's inner and outer radius, straight right of the centre,
    // converted to panel coordinates.
    const auto ringRight =
        view.getBounds().getPosition() +
        juce::Point<int> ((int) (view.getCentre().x + (view.getInnerRadius() + view.getOuterRadius()) / 2),
                          (int) view.getCentre().y);
    EXPECT_EQ (image.getPixelAt (ringRight.x, ringRight.y).getHue(), juce::Colour (0.25f, 1.0f, 1.0f, 1.0f).getHue());
}
