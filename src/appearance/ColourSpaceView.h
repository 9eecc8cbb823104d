#pragma once

#include "ColourSpaceMarker.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ColourSelectorTriangle;

/**
    The hue ring and the saturation/brightness triangle of the picker. Hue 0 lies straight above the centre and grows
    clockwise; the triangle's apex is the pure hue, its lower left corner black and its lower right corner white.
    The ring and triangle pictures are computed only when missing (first paint, resize, hue change).
*/
class ColourSpaceView : public juce::Component
{
public:
    enum DragMode
    {
        none = 0,
        hueRing = 1,
        triangle = 2
    };

    ColourSpaceView (ColourSelectorTriangle& owner, float& hue, float& saturation, float& brightness, int gap);

    /** Drops the pictures when the owner's hue moved since they were made; always moves the markers. */
    void updateIfNeeded();
    void updateMarker();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    /** The hue of a point at (dx, dy) from the centre, 0 to 1. */
    static float hueAt (float dx, float dy) noexcept;

    /**
        Saturation and brightness of a point at (dx, dy) from the centre of a triangle with inner radius r, not limited
        to 0 to 1 outside the triangle. False, leaving both untouched, when the triangle has no size (r <= 0).
    */
    static bool saturationAndBrightnessAt (float dx, float dy, float r, float& saturation, float& brightness) noexcept;

    juce::Point<float> getCentre() const noexcept { return centre; }
    float getInnerRadius() const noexcept { return innerRadius; }
    float getOuterRadius() const noexcept { return outerRadius; }
    DragMode getDragMode() const noexcept { return dragMode; }
    bool hasPictures() const noexcept { return ringImage.isValid() && triangleImage.isValid(); }
    const ColourSpaceMarker& getHueMarker() const noexcept { return hueMarker; }
    const ColourSpaceMarker& getValueMarker() const noexcept { return valueMarker; }

private:
    void makePictures();
    juce::Point<int> integerCentre() const noexcept;

    juce::Rectangle<float> squareArea;
    juce::Rectangle<float> innerSquare;
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    juce::Point<float> centre;
    ColourSpaceMarker hueMarker, valueMarker;
    DragMode dragMode = none;
    ColourSelectorTriangle& owner;
    float& h;
    float& s;
    float& v;
    float lastHue = 0.0f;
    int edge;
    juce::Image ringImage, triangleImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourSpaceView)
};
