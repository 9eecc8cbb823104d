#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class SwatchManager;

/**
    One colour swatch. Empty, it shows a plus; full, it paints its colour. A full swatch can be dragged onto the
    trash to empty it. Its index is its component name, "0" to "7".
*/
class SwatchButtonBase : public juce::DrawableButton, public juce::DragAndDropContainer
{
public:
    /** The description of a swatch drag. */
    static const juce::String elementType;

    SwatchButtonBase (const juce::String& name, SwatchManager* manager);

    int getIndex() const { return getName().getIntValue(); }

    bool isFull() const noexcept { return full; }
    bool isPressed() const noexcept { return pressed; }
    /** Whether the last release of the mouse was over the swatch (a click that ended elsewhere loads nothing). */
    bool wasReleasedOver() const noexcept { return releasedOver; }
    juce::Colour getColour() const noexcept { return colour; }

    /** Shows the colour (or the plus picture when empty, with transparent white) and repaints. */
    void setFull (const juce::Colour& newColour);
    void setEmpty();
    void setSwatchColour (const juce::Colour& newColour);

    SwatchManager* getManager() const noexcept { return manager; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

private:
    SwatchManager* manager;
    bool pressed = false;
    bool releasedOver = false;
    bool full = false;
    juce::Colour colour{0xff424244};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwatchButtonBase)
};
