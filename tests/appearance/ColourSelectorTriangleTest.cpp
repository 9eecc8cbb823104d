/*
 * Tests how ColourSelectorTriangle broadcasts changes, clamps hue, saturation and brightness, and
 * divides its height between the preview strip and the colour space. Selector builds one at 200 x
 * 250 and counts change callbacks. delivered() pumps the loop, then returns the count and resets
 * it, so each check sees only the changes made since the last check. The tests cover asynchronous,
 * synchronous and suppressed notifications. They also check that repeating a value sends nothing
 * and that several asynchronous changes arrive as one callback.
 */
#include "appearance/ColourSelectorTriangle.h"
#include "appearance/ColourSpaceView.h"
#include "appearance/ColourPreviewComp.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
struct Counter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

struct Selector
{
    Selector()
    {
        selector.setBounds (0, 0, 200, 250);
        selector.addChangeListener (&counter);
    }
    ~Selector() { selector.removeChangeListener (&counter); }

    int delivered()
    {
        testsupport::pumpMessageLoop (30);
        // std::exchange hands back the count and sets it to zero in one step.
        return std::exchange (counter.count, 0);
    }

    ColourSelectorTriangle selector{ColourSelectorTriangle::showColourPreview, 4, 7};
    Counter counter;
};
} // namespace

TEST (ColourSelectorTriangle, StartsWhiteAndTakesColoursAsTheyAre)
{
    Selector s;
    EXPECT_EQ (s.selector.getCurrentColour(), juce::Colours::white);
    EXPECT_EQ (s.selector.getBrightness(), 1.0f);
    EXPECT_EQ (s.selector.getSaturation(), 0.0f);

    // Alpha 0x40 is kept as it is, not forced to opaque.
    s.selector.setCurrentColour (juce::Colour (0x40ff0000), juce::sendNotificationAsync);
    EXPECT_EQ (s.selector.getCurrentColour(), juce::Colour (0x40ff0000)) << "alpha kept";
    EXPECT_EQ (s.delivered(), 1);

    s.selector.setCurrentColour (juce::Colour (0x40ff0000), juce::sendNotificationAsync);
    EXPECT_EQ (s.delivered(), 0) << "the same colour again sends nothing";

    s.selector.setCurrentColour (juce::Colour (0xff00ff00), juce::sendNotificationSync);
    // Read without pumping because a synchronous change must arrive before setCurrentColour
    // returns; delivered() is not used here, so the count is reset by hand.
    EXPECT_EQ (s.counter.count, 1) << "a synchronous change is delivered at once";
    s.counter.count = 0;

    s.selector.setCurrentColour (juce::Colour (0xff0000ff), juce::dontSendNotification);
    EXPECT_EQ (s.delivered(), 0);
    // The preview label follows the colour even when no notification is sent.
    EXPECT_EQ (s.selector.getColourPreview()->getColourLabel().getText(), "0000FF");
}

TEST (ColourSelectorTriangle, HueAndTrianglePicksAreLimitedAndKeepTheAlpha)
{
    struct Case
    {
        float hue;
        float expected;
    };
    // Values outside 0..1 are clamped: -0.5 becomes 0 and 1.5 becomes 1.
    const Case hues[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.5f, 1.0f}};

    Selector s;
    s.selector.setCurrentColour (juce::Colour::fromHSV (0.6f, 0.5f, 0.5f, 0.5f), juce::dontSendNotification);
    const auto alpha = s.selector.getCurrentColour().getAlpha();

    for (const auto& c : hues)
    {
        s.selector.setHue (c.hue);
        EXPECT_FLOAT_EQ (s.selector.getHue(), c.expected);
        EXPECT_EQ (s.selector.getCurrentColour().getAlpha(), alpha);
    }
    // Throws away the callbacks from the loop above so the next check starts from zero.
    s.delivered();

    s.selector.setHue (1.5f); // already 1
    EXPECT_EQ (s.delivered(), 0);

    // Saturation 2 clamps to 1 and brightness -1 clamps to 0, which gives a black colour that
    // still has the old alpha.
    s.selector.setSV (2.0f, -1.0f);
    EXPECT_EQ (s.selector.getSaturation(), 1.0f);
    EXPECT_EQ (s.selector.getBrightness(), 0.0f);
    EXPECT_EQ (s.selector.getCurrentColour(),
               juce::Colour (1.0f, 1.0f, 0.0f, s.selector.getCurrentColour().getFloatAlpha()));
    EXPECT_EQ (s.delivered(), 1);
    // Asks for exactly the values already held after clamping, so nothing is broadcast.
    s.selector.setSV (1.0f, 0.0f);
    EXPECT_EQ (s.delivered(), 0);

    // Several picks before the loop runs arrive as one message.
    s.selector.setSV (0.2f, 0.3f);
    s.selector.setSV (0.4f, 0.5f);
    s.selector.setHue (0.7f);
    // Three changes before the loop runs give one callback, and the colour combines the last
    // saturation and brightness (0.4, 0.5) with hue 0.7.
    EXPECT_EQ (s.delivered(), 1);
    EXPECT_EQ (s.selector.getCurrentColour(),
               juce::Colour (0.7f, 0.4f, 0.5f, s.selector.getCurrentColour().getFloatAlpha()));
}

TEST (ColourSelectorTriangle, WithoutAStripTheColourSpaceTakesTheWholeHeight)
{
    // Without showColourPreview in the first argument there is no preview, and getColourPreview
    // returns nullptr.
    ColourSelectorTriangle selector (0, 4, 7);
    selector.setBounds (0, 0, 200, 250);
    EXPECT_EQ (selector.getColourPreview(), nullptr);
    // 200 x 250 less 4 on each side leaves 192 x 242 for the colour space.
    EXPECT_EQ (selector.getColourSpaceView().getBounds(), juce::Rectangle<int> (4, 4, 192, 242));

    // A short picker gives the strip a fifth of its height.
    ColourSelectorTriangle low (ColourSelectorTriangle::showColourPreview, 4, 7);
    low.setBounds (0, 0, 200, 100);
    // At 100 high the strip is 12 high at y 4; after a 4 pixel gap the view runs from y 20 to 96,
    // which leaves the bottom margin of 4.
    EXPECT_EQ (low.getColourPreview()->getBounds(), juce::Rectangle<int> (4, 4, 192, 12));
    EXPECT_EQ (low.getColourSpaceView().getBounds(), juce::Rectangle<int> (4, 20, 192, 76));
    EXPECT_FALSE (low.getColourPreview()->getColourLabel().isEditableOnSingleClick()) << "editable only with flag 4";
}
