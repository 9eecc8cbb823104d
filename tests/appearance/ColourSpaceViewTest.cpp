/*
 * Tests the ring-and-triangle colour space. The hue comes from the angle around the centre, and
 * the triangle has corners at the pure hue, white and black. The static helpers hueAt and
 * saturationAndBrightnessAt are checked on offsets from the centre. Picker lays a selector out so
 * the view has centre (96, 104), inner radius 81 and outer radius 96. Mouse events sent straight
 * to the view then check the drag mode, the picked values and the marker positions. The last tests
 * check that cached pictures are built only when the view is painted, and which actions drop them.
 */
#include "appearance/ColourSpaceView.h"
#include "appearance/ColourPreviewComp.h"
#include "appearance/ColourSelectorTriangle.h"
#include "support/MouseEvents.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Allowed error for hue, saturation and brightness, which come from floating-point geometry.
constexpr float tolerance = 1.0e-4f;

/** The picker's selector laid out so that its colour space is 192 x 208 pixels: centre (96, 104), radii 81 and 96. */
struct Picker
{
    Picker() { selector.setBounds (0, 0, 200, 250); }

    ColourSpaceView& view() { return selector.getColourSpaceView(); }

    // Sends a down and then an up at the same point, so the drag mode ends as it does after a real
    // click.
    void press (juce::Point<int> p)
    {
        view().mouseDown (testsupport::mouseEventAt (view(), p));
        view().mouseUp (testsupport::mouseEventAt (view(), p));
    }

    ColourSelectorTriangle selector{ColourSelectorTriangle::showColourPreview, 4, 7};
};

juce::Point<float> markerCentre (const juce::Component& marker)
{
    // Markers are compared by the centre of their integer bounds, which is why callers allow 1.5
    // pixels.
    return marker.getBounds().toFloat().getCentre();
}
} // namespace

TEST (ColourSpaceView, HueGrowsClockwiseFromStraightAbove)
{
    struct Case
    {
        float dx, dy, hue;
    };
    // dy grows downwards on screen, so (0, -10) is straight up at hue 0 and (10, 0) is a quarter
    // turn clockwise at 0.25; the last case lies a hair above due left and must still read 0.75
    // within tolerance.
    const Case cases[] = {{0, -10, 0.0f},
                          {10, 0, 0.25f},
                          {0, 10, 0.5f},
                          {-10, 0, 0.75f},
                          {10, -10, 0.125f},
                          {-10, -10, 0.875f},
                          {-10, -0.001f, 0.75f}};

    for (const auto& c : cases)
        EXPECT_NEAR (ColourSpaceView::hueAt (c.dx, c.dy), c.hue, tolerance) << c.dx << ", " << c.dy;
}

TEST (ColourSpaceView, TriangleCornersAreThePureHueBlackAndWhite)
{
    // r is the triangle's circumradius, so its corners lie at (0, -r) and (±0.866r, r/2).
    const float r = 81.0f;
    struct Case
    {
        const char* where;
        float dx, dy, saturation, brightness;
    };
    // The centre weighs all three corners equally: brightness is 2/3 and saturation is (1/3)/(2/3)
    // = 0.5; the middle of the base is half white and half black (s 0, v 0.5), and the middle of
    // the left side lies between apex and black (s 1, v 0.5).
    const Case cases[] = {{"apex", 0.0f, -r, 1.0f, 1.0f},
                          {"lower right", 0.8660254f * r, r / 2, 0.0f, 1.0f},
                          {"centre", 0.0f, 0.0f, 0.5f, 2.0f / 3.0f},
                          {"middle of the base", 0.0f, r / 2, 0.0f, 0.5f},
                          {"middle of the left side", -0.4330127f * r, -r / 4, 1.0f, 0.5f}};

    for (const auto& c : cases)
    {
        // Starts at -1 so that a call which returns true without writing its outputs fails the
        // checks.
        float s = -1.0f, v = -1.0f;
        ASSERT_TRUE (ColourSpaceView::saturationAndBrightnessAt (c.dx, c.dy, r, s, v)) << c.where;
        EXPECT_NEAR (s, c.saturation, tolerance) << c.where;
        EXPECT_NEAR (v, c.brightness, tolerance) << c.where;
    }

    // The black corner: no brightness, and a saturation that is a number.
    float s = -1.0f, v = -1.0f;
    // At the black corner saturation has no visible effect; the test requires only that it comes
    // out as a number and not NaN.
    ASSERT_TRUE (ColourSpaceView::saturationAndBrightnessAt (-0.8660254f * r, r / 2, r, s, v));
    EXPECT_NEAR (v, 0.0f, tolerance);
    EXPECT_FALSE (std::isnan (s));
}

TEST (ColourSpaceView, LaysTheRingAndTriangleOutInTheCentredSquare)
{
    Picker picker;
    // Preview 30 high at y 4, a 4 pixel gap, then the view from y 38 for 208 pixels, ending 4
    // above the bottom; the centre and radii are in the view's own coordinates, with the outer
    // radius half of the 192 width.
    EXPECT_EQ (picker.selector.getColourPreview()->getBounds(), juce::Rectangle<int> (4, 4, 192, 30));
    EXPECT_EQ (picker.view().getBounds(), juce::Rectangle<int> (4, 38, 192, 208));
    EXPECT_EQ (picker.view().getCentre(), juce::Point<float> (96.0f, 104.0f));
    EXPECT_EQ (picker.view().getInnerRadius(), 81.0f);
    EXPECT_EQ (picker.view().getOuterRadius(), 96.0f);
}

TEST (ColourSpaceView, APressAtTheCentreEditsTheTriangleAndOneInACornerTheHue)
{
    Picker picker;
    auto& selector = picker.selector;
    selector.setCurrentColour (juce::Colour::fromHSV (0.6f, 1.0f, 1.0f, 1.0f), juce::dontSendNotification);

    picker.view().mouseDown (testsupport::mouseEventAt (picker.view(), {96, 104}));
    // A press at the centre lands inside the triangle and sets saturation and brightness to the
    // centre's values.
    EXPECT_EQ (picker.view().getDragMode(), ColourSpaceView::triangle);
    EXPECT_NEAR (selector.getSaturation(), 0.5f, tolerance);
    EXPECT_NEAR (selector.getBrightness(), 2.0f / 3.0f, tolerance);
    EXPECT_NEAR (selector.getHue(), 0.6f, 1.0e-3f) << "the triangle keeps the hue";
    picker.view().mouseUp (testsupport::mouseEventAt (picker.view(), {96, 104}));
    EXPECT_EQ (picker.view().getDragMode(), ColourSpaceView::none);

    // The top left corner lies outside the ring: still a hue pick, up and to the left.
    picker.view().mouseDown (testsupport::mouseEventAt (picker.view(), {0, 0}));
    EXPECT_EQ (picker.view().getDragMode(), ColourSpaceView::hueRing);
    EXPECT_NEAR (selector.getHue(), ColourSpaceView::hueAt (-96.0f, -104.0f), tolerance);
    EXPECT_GT (selector.getHue(), 0.75f);
    EXPECT_NEAR (selector.getSaturation(), 0.5f, tolerance) << "the ring keeps saturation and brightness";

    // A drag that started on the ring stays a hue pick even inside the triangle.
    picker.view().mouseDrag (testsupport::mouseEventAt (picker.view(), {96, 150}));
    EXPECT_NEAR (selector.getHue(), 0.5f, tolerance);
    picker.view().mouseUp (testsupport::mouseEventAt (picker.view(), {96, 150}));
}

TEST (ColourSpaceView, TheRingAboveAndRightOfTheCentreGivesHuesNoughtAndAQuarter)
{
    Picker picker;
    auto& selector = picker.selector;
    selector.setCurrentColour (juce::Colour::fromHSV (0.6f, 0.8f, 0.9f, 1.0f), juce::dontSendNotification);
    const auto saturation = selector.getSaturation();
    const auto brightness = selector.getBrightness();
    // Midway between the radii, (81 + 96) / 2 = 88.5, where the hue marker's centre is expected.
    const auto middle = (81.0f + 96.0f) * 0.5f;

    struct Case
    {
        juce::Point<int> at;
        float hue;
        juce::Point<float> marker;
    };
    // (96, 16) is 88 pixels above the centre, which is hue 0; (184, 104) is 88 pixels to the
    // right, which is hue 0.25.
    const Case cases[] = {{{96, 16}, 0.0f, {96.0f, 104.0f - middle}}, {{184, 104}, 0.25f, {96.0f + middle, 104.0f}}};

    for (const auto& c : cases)
    {
        picker.press (c.at);
        EXPECT_NEAR (selector.getHue(), c.hue, tolerance);
        // Rebuilt from the saturation and brightness read before the presses, so a ring pick
        // changes only the hue.
        EXPECT_EQ (selector.getCurrentColour(), juce::Colour (c.hue, saturation, brightness, 1.0f));
        const auto centre = markerCentre (picker.view().getHueMarker());
        EXPECT_NEAR (centre.x, c.marker.x, 1.5f) << "hue " << c.hue;
        EXPECT_NEAR (centre.y, c.marker.y, 1.5f) << "hue " << c.hue;
    }
}

TEST (ColourSpaceView, TheValueMarkerSitsOnThePickedCorner)
{
    Picker picker;
    struct Case
    {
        juce::Colour colour;
        juce::Point<float> marker;
    };
    const float r = 81.0f;
    // Red is hue 0 at full saturation and brightness, which is the apex; white is the lower right
    // corner and black the lower left.
    const Case cases[] = {{juce::Colours::red, {96.0f, 104.0f - r}},
                          {juce::Colours::white, {96.0f + 0.8660254f * r, 104.0f + r / 2}},
                          {juce::Colours::black, {96.0f - 0.8660254f * r, 104.0f + r / 2}}};

    for (const auto& c : cases)
    {
        picker.selector.setCurrentColour (c.colour, juce::dontSendNotification);
        const auto centre = markerCentre (picker.view().getValueMarker());
        EXPECT_NEAR (centre.x, c.marker.x, 1.5f) << c.colour.toDisplayString (true);
        EXPECT_NEAR (centre.y, c.marker.y, 1.5f) << c.colour.toDisplayString (true);
    }
}

TEST (ColourSpaceView, AViewOfThirtyPixelsOrLessHasNoTriangleToPickIn)
{
    float s = 0.25f, v = 0.75f;
    // A radius of zero returns false and leaves s and v exactly as they were.
    EXPECT_FALSE (ColourSpaceView::saturationAndBrightnessAt (0.0f, 0.0f, 0.0f, s, v));
    EXPECT_EQ (s, 0.25f);
    EXPECT_EQ (v, 0.75f);

    ColourSelectorTriangle selector (0, 4, 7);
    selector.setBounds (0, 0, 38, 38); // a colour space of 30 x 30: inner radius 0
    auto& view = selector.getColourSpaceView();
    ASSERT_EQ (view.getInnerRadius(), 0.0f);
    const auto before = juce::Colour (0xff336699);
    selector.setCurrentColour (before, juce::dontSendNotification);

    // A press with no triangle to pick in must not put NaN into the selector or change its colour.
    view.mouseDown (testsupport::mouseEventAt (view, {15, 15})); // the exact centre
    view.mouseUp (testsupport::mouseEventAt (view, {15, 15}));
    EXPECT_FALSE (std::isnan (selector.getSaturation()));
    EXPECT_FALSE (std::isnan (selector.getBrightness()));
    EXPECT_EQ (selector.getCurrentColour(), before);

    // Painting it makes its pictures without a triangle.
    auto image = selector.createComponentSnapshot (selector.getLocalBounds(), true, 1.0f);
    EXPECT_TRUE (view.hasPictures());
    EXPECT_EQ (image.getWidth(), 38);
}

TEST (ColourSpaceView, TrianglePicksKeepThePicturesAndHueChangesDropThem)
{
    Picker picker;
    auto& view = picker.view();
    EXPECT_FALSE (view.hasPictures()) << "nothing is computed before the first paint";

    auto image = picker.selector.createComponentSnapshot (picker.selector.getLocalBounds(), true, 1.0f);
    EXPECT_TRUE (view.hasPictures());

    // (96, 110) is 6 pixels below the centre, inside the triangle.
    picker.press ({96, 110});
    EXPECT_TRUE (view.hasPictures()) << "a pick in the triangle recomputes nothing";

    // (184, 104) is on the ring to the right, so the hue changes to 0.25.
    picker.press ({184, 104});
    EXPECT_FALSE (view.hasPictures()) << "a new hue needs a new triangle";

    picker.selector.createComponentSnapshot (picker.selector.getLocalBounds(), true, 1.0f);
    // Changing only the width is enough to drop the pictures.
    picker.selector.setBounds (0, 0, 220, 250);
    EXPECT_FALSE (view.hasPictures()) << "a resize drops them too";
}
