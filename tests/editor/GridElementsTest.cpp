#include "BinaryData.h"
#include "editor/AbletonLaunchPadElement.h"
#include "editor/ElementDefaults.h"
#include "model/StyleInterface.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

using testsupport::PadLayoutRig;

namespace
{
using R = juce::Rectangle<int>;

/** Renders one element on its own (no window), at the canvas's 20 pixels per unit. */
juce::Image render (BaseElement& element)
{
    return element.createComponentSnapshot (element.getLocalBounds(), true, 1.0f);
}

/** The pixel at the centre of LED (column, row from the top); LEDs are 20 x 20 pixels here. */
juce::Colour ledAt (const juce::Image& image, int column, int row)
{
    return image.getPixelAt (column * 20 + 10, row * 20 + 10);
}

/** Colours as close as the LED gradient lets the pixel nearest its centre be (8 % towards the pad). */
::testing::AssertionResult closeTo (juce::Colour actual, juce::Colour expected)
{
    const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= 24; };
    if (near (actual.getRed(), expected.getRed()) && near (actual.getGreen(), expected.getGreen()) &&
        near (actual.getBlue(), expected.getBlue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.toDisplayString (false) << " is not "
                                         << expected.toDisplayString (false);
}

juce::Colour colourOf (Color c)
{
    return juce::Colour (c.red, c.green, c.blue);
}

Style styleOf (const juce::ValueTree& element)
{
    auto style = packed::filled<Style>();
    StyleInterface::createDataStruct (element.getChildWithName ("Style"), style);
    return style;
}

/** Every LED of the element shows the style's colour for its cell, counted from the bottom as the device does. */
void expectStylePreview (BaseElement& element, Style::PixParam parameters, const char* what)
{
    const auto image = render (element);
    const auto style = styleOf (element.getElementTree());
    const auto r = element.getRectangleUnits();
    for (int x = 0; x < r.getWidth(); ++x)
        for (int yb = 0; yb < r.getHeight(); ++yb)
        {
            const auto expected = colourOf (style.GetPixelColor ((unsigned char) x,
                                                                 (unsigned char) yb,
                                                                 (unsigned char) r.getWidth(),
                                                                 (unsigned char) r.getHeight(),
                                                                 parameters));
            EXPECT_TRUE (closeTo (ledAt (image, x, r.getHeight() - 1 - yb), expected))
                << what << " LED " << x << "," << yb << " from the bottom";
        }
}

struct GridElements : ::testing::Test
{
    BaseElement* add (ElementType type, R r)
    {
        EXPECT_TRUE (rig.add (type, r)) << (int) type;
        return rig.componentAt (r);
    }

    testsupport::FakeNativeDialogs dialogs;
    PadLayoutRig rig;
};
} // namespace

TEST_F (GridElements, KeysAndButtonsShowTheirStyleRowByRowFromTheBottom)
{
    auto* key = add (ElementType::Key, {0, 0, 4, 5});
    expectStylePreview (*key, Style::PixParam(), "key");

    // A vertical gradient tells the top from the bottom.
    auto attributes = key->getElementTree().getChildWithName ("Style").getChildWithName ("StyleAttributes");
    auto gradient = ElementDefaults::createDefaultStyleTree (Style::Type::LinearGradient)
                        .getChildWithName ("StyleAttributes")
                        .getChild (0)
                        .createCopy();
    gradient.setProperty ("gradientAngle", 0, nullptr);
    attributes.removeAllChildren (nullptr);
    attributes.appendChild (gradient, nullptr);
    attributes.setProperty ("type", 1, nullptr);
    expectStylePreview (*key, Style::PixParam(), "key with a vertical gradient");

    for (auto type : {ElementType::ButtonNote, ElementType::ButtonControlChange, ElementType::ButtonProgramChange})
    {
        auto* button = add (type, {10 + 4 * ((int) type - 6), 0, 3, 4});
        ASSERT_NE (button, nullptr);
        expectStylePreview (*button, Style::PixParam(), "button");
    }
}

TEST_F (GridElements, FadersShowTheirStyleAtTheirInitialLevels)
{
    auto* fader = add (ElementType::Fader1D, {0, 0, 2, 10});
    auto attributes = fader->getElementTree().getChildWithName ("GridElementAttribute").getChild (0);
    for (int value : {0, 128, 255})
    {
        attributes.setProperty ("initialYValue", value, nullptr);
        expectStylePreview (*fader, Style::PixParam::forLevels ((float) value / 255.0f), "fader 1D");
    }
    // The level really is value / 255: the half-full fader differs from an empty and a full one.
    const auto half = render (*fader);
    attributes.setProperty ("initialYValue", 0, nullptr);
    const auto empty = render (*fader);
    EXPECT_FALSE (closeTo (ledAt (half, 0, 8), ledAt (empty, 0, 8)));

    auto* fader2 = add (ElementType::Fader2D, {10, 0, 8, 8});
    auto attributes2 = fader2->getElementTree().getChildWithName ("GridElementAttribute").getChild (0);
    attributes2.setProperty ("initialXvalue", 200, nullptr);
    attributes2.setProperty ("initialYValue", 60, nullptr);
    expectStylePreview (*fader2, Style::PixParam::forLevels (200.0f / 255.0f, 60.0f / 255.0f), "fader 2D");
}

TEST_F (GridElements, TheAPIZoneShowsACheckerboardWithABlackBottomLeftLED)
{
    auto* zone = add (ElementType::APIZone, {0, 0, 5, 4});
    const auto image = render (*zone);
    for (int x = 0; x < 5; ++x)
        for (int yb = 0; yb < 4; ++yb)
            EXPECT_TRUE (
                closeTo (ledAt (image, x, 3 - yb), (x + yb) % 2 == 1 ? juce::Colours::white : juce::Colours::black))
                << x << "," << yb;
}

TEST_F (GridElements, TheSessionGridShowsThePictureOfItsSizeAndZoom)
{
    auto* grid = dynamic_cast<AbletonLaunchPadElement*> (add (ElementType::AbletonLaunchPad, {21, 0, 21, 24}));
    ASSERT_NE (grid, nullptr);
    EXPECT_TRUE (grid->isHalf());
    EXPECT_FALSE (grid->isLarge());

    const auto expectPicture = [grid] (const void* data, int size, const char* what)
    {
        const auto picture = juce::ImageFileFormat::loadFrom (data, (size_t) size);
        ASSERT_EQ (picture.getWidth(), grid->getRectangleUnits().getWidth()) << what;
        const auto image = render (*grid);
        for (int i = 0; i < picture.getWidth(); ++i)
            for (int j = 0; j < picture.getHeight(); ++j)
                EXPECT_TRUE (closeTo (ledAt (image, i, j), picture.getPixelAt (i, j))) << what << " " << i << "," << j;
    };
    expectPicture (BinaryData::livepad_half_small_png, BinaryData::livepad_half_small_pngSize, "half small");

    auto attributes = grid->getElementTree().getChildWithName ("GridElementAttribute").getChild (0);
    attributes.setProperty ("zoomLevel", 1, nullptr);
    EXPECT_TRUE (grid->isLarge());
    expectPicture (BinaryData::livepad_half_large_png, BinaryData::livepad_half_large_pngSize, "half large");

    ASSERT_TRUE (grid->trySetRectangleUnits ({1, 0, 41, 24}));
    EXPECT_FALSE (grid->isHalf());
    expectPicture (BinaryData::livepad_full_large_png, BinaryData::livepad_full_large_pngSize, "full large");

    // A picture that does not match the element's size leaves the inside empty.
    attributes.setProperty ("position", 1, nullptr);
    const auto image = render (*grid);
    EXPECT_EQ (ledAt (image, 5, 5), juce::Colour (0xff242428));
}

TEST_F (GridElements, AnLEDOutsideTheElementDrawsNothing)
{
    auto* key = add (ElementType::Key, {0, 0, 2, 3});
    juce::Image image (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (image);
        key->paintLED (2, 0, juce::Colours::red, g);
        key->paintLED (0, 3, juce::Colours::red, g);
        key->paintLED (-1, 0, juce::Colours::red, g);
    }
    for (int x = 0; x < 100; x += 3)
        for (int y = 0; y < 100; y += 3)
            ASSERT_EQ (image.getPixelAt (x, y).getARGB(), 0u) << x << "," << y;

    {
        juce::Graphics g (image);
        key->paintLED (1, 2, juce::Colours::red, g);
    }
    EXPECT_TRUE (closeTo (image.getPixelAt (30, 50), juce::Colours::red));
}

TEST_F (GridElements, StyleChangesReachThePreview)
{
    auto* button = add (ElementType::ButtonNote, {0, 0, 3, 3});
    auto properties =
        button->getElementTree().getChildWithName ("Style").getChildWithName ("StyleAttributes").getChild (0);
    properties.setProperty ("edgeColor", 0x00FF00, nullptr);
    EXPECT_TRUE (closeTo (ledAt (render (*button), 0, 0), juce::Colours::lime));
}
