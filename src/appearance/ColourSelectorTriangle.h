#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ColourSpaceView;
class ColourPreviewComp;

/**
    A colour picker: a hue ring around a saturation/brightness triangle, with an optional strip above them that shows
    the colour as hexadecimal text. Every change of the colour is broadcast asynchronously (several changes before a
    delivery arrive as one).
*/
class ColourSelectorTriangle : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Flags: show the hexadecimal strip; make its text editable. */
    enum Flags
    {
        showColourPreview = 2,
        editableColourPreview = 4
    };

    ColourSelectorTriangle (int flags, int edgeGap, int colourSpaceGap);
    ~ColourSelectorTriangle() override;

    /** Takes the colour as it is (alpha included); nothing happens when it is the current one. */
    void setCurrentColour (juce::Colour newColour, juce::NotificationType notification);
    juce::Colour getCurrentColour() const noexcept { return colour; }

    /** The hue picked on the ring, 0 to 1; saturation and brightness stay. */
    void setHue (float newHue);

    /** Saturation and brightness picked in the triangle, each 0 to 1; the hue stays. */
    void setSV (float newSaturation, float newBrightness);

    float getHue() const noexcept { return h; }
    float getSaturation() const noexcept { return s; }
    float getBrightness() const noexcept { return v; }

    void resized() override;

    ColourSpaceView& getColourSpaceView() noexcept { return *colourSpace; }
    /** Null when the strip is not shown. */
    ColourPreviewComp* getColourPreview() noexcept { return previewComp.get(); }

private:
    void update();

    int edgeGap;
    int flags;
    juce::Colour colour{juce::Colours::white};
    float h = 0.0f, s = 0.0f, v = 1.0f;
    std::unique_ptr<ColourSpaceView> colourSpace;
    std::unique_ptr<ColourPreviewComp> previewComp;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourSelectorTriangle)
};
