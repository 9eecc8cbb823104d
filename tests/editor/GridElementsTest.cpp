#include "BinaryData.h"
#include "editor/AbletonLaunchPadElement.h"
#include "editor/ElementDefaults.h"
#include "model/StyleInterface.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <functional>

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

/** The colour of one LED as a user expects it, worked out by hand from the device's rules (x from the left, yb
    from the bottom, rgb as 0xRRGGBB). */
struct Led
{
    int x, yb;
    juce::uint32 rgb;
};

/** The LEDs of a w x h element by a rule of (x, yb). */
std::vector<Led> everyLed (int w, int h, const std::function<juce::uint32 (int x, int yb)>& rule)
{
    std::vector<Led> leds;
    for (int x = 0; x < w; ++x)
        for (int yb = 0; yb < h; ++yb)
            leds.push_back ({x, yb, rule (x, yb)});
    return leds;
}

/** Each listed LED of the rendered element shows its colour, counted from the bottom as the device does. */
void expectStylePreview (BaseElement& element, const std::vector<Led>& leds, const char* what)
{
    const auto image = render (element);
    const auto h = element.getRectangleUnits().getHeight();
    for (const auto& led : leds)
        EXPECT_TRUE (closeTo (ledAt (image, led.x, h - 1 - led.yb), juce::Colour (0xff000000 | led.rgb)))
            << what << " LED " << led.x << "," << led.yb << " from the bottom";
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
    // A new key: edge colour 0xFF2AAA on its border cells, black inside.
    auto* key = add (ElementType::Key, {0, 0, 4, 5});
    const auto border = [] (int x, int yb) { return x == 0 || yb == 0 || x == 3 || yb == 4; };
    expectStylePreview (
        *key, everyLed (4, 5, [&] (int x, int yb) { return border (x, yb) ? 0xFF2AAAu : 0x000000u; }), "key");

    // A vertical gradient from red at the bottom to blue at the top tells the top from the bottom: row yb blends
    // at position trunc(yb / 4 x 255), (a x (255 - t) + b x (t + 1)) >> 8 per channel.
    auto attributes = key->getElementTree().getChildWithName ("Style").getChildWithName ("StyleAttributes");
    auto gradient = ElementDefaults::createDefaultStyleTree (Style::Type::LinearGradient)
                        .getChildWithName ("StyleAttributes")
                        .getChild (0)
                        .createCopy();
    gradient.setProperty ("gradientAngle", 0, nullptr);
    gradient.setProperty ("startColor", 0xFF0000, nullptr);
    gradient.setProperty ("endColor", 0x0000FF, nullptr);
    attributes.removeAllChildren (nullptr);
    attributes.appendChild (gradient, nullptr);
    attributes.setProperty ("type", 1, nullptr);
    const juce::uint32 rows[] = {0xFE0000, 0xBF003F, 0x7F007F, 0x3F00BF, 0x0000FF};
    expectStylePreview (
        *key, everyLed (4, 5, [&rows] (int, int yb) { return rows[yb]; }), "key with a vertical gradient");

    // New buttons fill their border and, being on in the preview, their centre with their kind's colour.
    const std::pair<ElementType, juce::uint32> buttons[] = {{ElementType::ButtonNote, 0xA90000},
                                                            {ElementType::ButtonControlChange, 0x74005F},
                                                            {ElementType::ButtonProgramChange, 0x000890}};
    for (const auto& [type, colour] : buttons)
    {
        auto* button = add (type, {10 + 4 * ((int) type - 6), 0, 3, 4});
        ASSERT_NE (button, nullptr);
        expectStylePreview (*button, everyLed (3, 4, [colour = colour] (int, int) { return colour; }), "button");
    }
}

TEST_F (GridElements, FadersShowTheirStyleAtTheirInitialLevels)
{
    // Bar 0xFF007F, edge white, background black. In 10 rows the level line lies at p = 9 x level; the rows below
    // floor(p) are bar, and the edge colour is blended over the two rows around the line at t = trunc(frac(p)^2 x 255).
    auto* fader = add (ElementType::Fader1D, {0, 0, 2, 10});
    auto attributes = fader->getElementTree().getChildWithName ("GridElementAttribute").getChild (0);
    struct Level
    {
        int value;
        std::vector<juce::uint32> rows; // yb = 0 up
    };
    const Level levels[] = {
        // p = 0: the bottom row takes the edge colour exactly.
        {0, {0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // p = 4.518, t = 68: blend(white, bar, 68) on row 4, blend(black, white, 68) on row 5.
        {128, {0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFFBADC, 0x444444, 0, 0, 0, 0}},
        // p = 9, t = 0: the top row is blend(white, bar, 0).
        {255, {0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFF007F, 0xFFFEFE}},
    };
    for (const auto& level : levels)
    {
        attributes.setProperty ("initialYValue", level.value, nullptr);
        expectStylePreview (
            *fader, everyLed (2, 10, [&level] (int, int yb) { return level.rows[(std::size_t) yb]; }), "fader 1D");
    }

    // Bar 0x3D43AF, edge white, background black, off-zone intensity 31 (blend(black, bar, 31) = 0x070815); levels
    // 200 / 255 across (line in column 6, t = 61) and 60 / 255 up (line in row 2, t = 106); each LED is the mean of
    // its row's and its column's blend.
    auto* fader2 = add (ElementType::Fader2D, {10, 0, 8, 8});
    auto attributes2 = fader2->getElementTree().getChildWithName ("GridElementAttribute").getChild (0);
    attributes2.setProperty ("initialXvalue", 200, nullptr);
    attributes2.setProperty ("initialYValue", 60, nullptr);
    expectStylePreview (*fader2,
                        {{0, 0, 0x3D43AF},  // filled on both axes
                         {0, 1, 0x7579C6},  // just below the vertical level line
                         {0, 2, 0x3A3B45},  // just above it, filled across only
                         {5, 0, 0x868ACD},  // just left of the horizontal level line
                         {6, 0, 0x252531},  // just right of it, filled upwards only
                         {7, 0, 0x070815},  // filled upwards only
                         {2, 5, 0x070815},  // filled across only
                         {7, 7, 0x000000}}, // filled on neither axis
                        "fader 2D");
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
    // Red, green and blue all differ, so a swap of two channels shows.
    properties.setProperty ("edgeColor", 0xFF8000, nullptr);
    EXPECT_TRUE (closeTo (ledAt (render (*button), 0, 0), juce::Colour (0xffff8000)));
}
