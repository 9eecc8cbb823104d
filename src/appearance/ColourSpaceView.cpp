/*
 * Draws the hue ring and the saturation/brightness triangle for the owner picker and turns clicks
 * and drags into setHue or setSV calls on it. h, s and v refer to the owner's values, so
 * updateIfNeeded only compares the hue with the last one drawn: a new hue drops the cached images,
 * which paint then rebuilds pixel by pixel, and the markers move on every call. resized fixes the
 * square, radii and centre that drawing, marker placement and picking all use.
 */
#include "ColourSpaceView.h"
#include "ColourSelectorTriangle.h"

#include <cmath>

namespace
{
constexpr float twoPi = 6.2831853f;
constexpr float sqrt3 = 1.7320508f;
constexpr int markerSize = 15;
// Half of the 15-pixel marker, rounded down; subtracting it centres a marker on its point.
constexpr int markerHalf = 7;
constexpr float ringThickness = 15.0f;
constexpr float ringInset = 7.0f;
} // namespace

ColourSpaceView::ColourSpaceView (
    ColourSelectorTriangle& ownerToUse, float& hue, float& saturation, float& brightness, int gap)
    : owner (ownerToUse)
    , h (hue)
    , s (saturation)
    , v (brightness)
    , edge (gap)
{
    juce::ignoreUnused (edge);
    addAndMakeVisible (hueMarker);
    addAndMakeVisible (valueMarker);
    hueMarker.setSize (markerSize, markerSize);
    valueMarker.setSize (markerSize, markerSize);
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
}

float ColourSpaceView::hueAt (float dx, float dy) noexcept
{
    // Adding a quarter turn puts hue 0 straight above the centre, rising clockwise on screen; a
    // point straight below gives atan2 = π/2, plus π/2 = π, so hue 0.5.
    auto angle = std::atan2 (dy, dx) + 1.570796325f;

    // Points up and to the left of the centre give a negative angle here, which is wrapped into 0
    // to 1.
    if (angle < 0.0f)
        angle += twoPi;

    return angle / twoPi;
}

bool ColourSpaceView::saturationAndBrightnessAt (
    float dx, float dy, float r, float& saturation, float& brightness) noexcept
{
    // A view of 30 pixels or less has no triangle: nothing to pick and nothing to divide by.
    if (!(r > 0.0f))
        return false;

    // With coordinates in units of the radius, the top corner (0, -1) gives f = 3, so brightness 1
    // and saturation 1; the lower right (0.87, 0.5) gives f = 3, brightness 1 and saturation 0,
    // which is white; the lower left gives f = 0, which is black. Points outside the triangle give
    // values outside 0 to 1, which setSV clamps.
    const auto x = dx / r;
    const auto y = dy / r;
    const auto f = x * sqrt3 - y + 2.0f;

    // At the black corner every saturation gives black.
    saturation = f != 0.0f ? (1.0f - 2.0f * y) / f : 0.0f;
    brightness = f / 3.0f;
    return true;
}

juce::Point<int> ColourSpaceView::integerCentre() const noexcept
{
    return {(int) centre.x, (int) centre.y};
}

void ColourSpaceView::updateIfNeeded()
{
    // A NaN last hue also counts as a change and forces the images to be rebuilt.
    if (lastHue != h || std::isnan (lastHue))
    {
        lastHue = h;
        ringImage = {};
        triangleImage = {};
        repaint();
    }

    updateMarker();
}

void ColourSpaceView::updateMarker()
{
    const auto c = integerCentre();

    // The hue marker sits at mid-radius of the ring, with hue 0 at the top as in hueAt: x goes
    // with sine and y with minus cosine.
    const auto angle = h * 2.0f * 3.14159265f;
    const auto middle = (innerRadius + outerRadius) * 0.5f;
    hueMarker.setTopLeftPosition ((int) (std::sin (angle) * middle + (float) c.x) - markerHalf,
                                  (int) ((float) c.y - std::cos (angle) * middle) - markerHalf);

    // This inverts saturationAndBrightnessAt: s = v = 1 lands on the top corner, s = 0 with v = 1
    // on the lower right, and v = 0 on the lower left.
    valueMarker.setTopLeftPosition ((int) ((2.0f * v - v * s - 1.0f) * innerRadius * sqrt3 * 0.5f + (float) c.x) -
                                        markerHalf,
                                    (int) ((1.0f - 3.0f * s * v) * innerRadius * 0.5f + (float) c.y) - markerHalf);
}

void ColourSpaceView::resized()
{
    // For example a 200 by 150 view gives a 150 square at x 25; the inner square is 120, so
    // innerRadius is 60 and outerRadius 75.
    const auto side = juce::jmin (getWidth(), getHeight());
    squareArea = {(float) (getWidth() - side) * 0.5f, (float) (getHeight() - side) * 0.5f, (float) side, (float) side};

    const auto inner = juce::jmax (0, side - 30);
    innerSquare = {squareArea.getX() + 15.0f, squareArea.getY() + 15.0f, (float) inner, (float) inner};

    innerRadius = (float) inner * 0.5f;
    outerRadius = (float) side * 0.5f;
    centre = squareArea.getCentre();

    // Cached images have the old size, so they are dropped and rebuilt on the next paint.
    ringImage = {};
    triangleImage = {};
    updateMarker();
}

void ColourSpaceView::makePictures()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // Both images cover the whole view and are used as fills, so only the stroked ring and the
    // triangle path show them.
    ringImage = juce::Image (juce::Image::ARGB, width, height, true);
    triangleImage = juce::Image (juce::Image::ARGB, width, height, true);

    const auto c = integerCentre();
    const auto hasTriangle = innerRadius > 0.0f;
    juce::Image::BitmapData ring (ringImage, juce::Image::BitmapData::writeOnly);
    juce::Image::BitmapData tri (triangleImage, juce::Image::BitmapData::writeOnly);

    for (int j = 0; j < height; ++j)
    {
        const auto dy = (float) (j - c.y);

        for (int k = 0; k < width; ++k)
        {
            const auto dx = (float) (k - c.x);
            ring.setPixelColour (k, j, juce::Colour (hueAt (dx, dy), 1.0f, 1.0f, 1.0f));

            float pointSaturation = 0.0f, pointBrightness = 0.0f;

            // Each pixel with a triangle gets a colour, including pixels outside the triangle;
            // paint clips the image to the triangle path.
            if (hasTriangle && saturationAndBrightnessAt (dx, dy, innerRadius, pointSaturation, pointBrightness))
                tri.setPixelColour (k, j, juce::Colour (h, pointSaturation, pointBrightness, 1.0f));
        }
    }
}

void ColourSpaceView::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    if (ringImage.isNull() || triangleImage.isNull())
        makePictures();

    g.setTiledImageFill (ringImage, 0, 0, 1.0f);
    // The 15-pixel stroke centres 7 pixels inside the square's edge; with side 150 it runs from
    // radius 60.5 to 75.5, covering the band between the triangle's circle and the edge.
    auto ringArea = squareArea.reduced (ringInset);
    ringArea.setSize (juce::jmax (0.0f, ringArea.getWidth()), juce::jmax (0.0f, ringArea.getHeight()));
    g.drawEllipse (ringArea, ringThickness);

    if (!(innerRadius > 0.0f))
        return;

    // 0.8660254 is √3/2: half the base of the equilateral triangle inscribed in the inner circle,
    // with its apex up and its base at half a radius below the centre.
    const auto halfBase = 0.8660254f * innerRadius;
    juce::Path path;
    path.addTriangle (centre.x,
                      centre.y - innerRadius,
                      centre.x - halfBase,
                      centre.y + innerRadius * 0.5f,
                      centre.x + halfBase,
                      centre.y + innerRadius * 0.5f);
    g.setTiledImageFill (triangleImage, 0, 0, 1.0f);
    g.fillPath (path);
}

void ColourSpaceView::mouseDown (const juce::MouseEvent& e)
{
    const auto c = integerCentre();
    const auto position = e.getPosition();
    // A press beyond the inner radius, corners included, drags the hue, and a press inside drags
    // the triangle; the mode holds until release even if the pointer crosses over.
    const auto distance = (int) std::hypot ((float) (position.x - c.x), (float) (position.y - c.y));

    dragMode = (float) distance > innerRadius ? hueRing : triangle;
    // The press point is applied at once, without waiting for movement.
    mouseDrag (e);
}

void ColourSpaceView::mouseDrag (const juce::MouseEvent& e)
{
    const auto c = integerCentre();
    const auto position = e.getPosition();
    const auto dx = (float) (position.x - c.x);
    const auto dy = (float) (position.y - c.y);

    if (dragMode == hueRing)
    {
        owner.setHue (hueAt (dx, dy));
    }
    else if (dragMode == triangle)
    {
        float pointSaturation = 0.0f, pointBrightness = 0.0f;

        // Without a triangle a drag changes nothing.
        if (saturationAndBrightnessAt (dx, dy, innerRadius, pointSaturation, pointBrightness))
            owner.setSV (pointSaturation, pointBrightness);
    }
}

void ColourSpaceView::mouseUp (const juce::MouseEvent&)
{
    // Clearing the mode makes any drag events that arrive without a press do nothing.
    dragMode = none;
}
