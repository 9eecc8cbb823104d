#pragma once

#include "editor/BaseElement.h"
#include "model/GridElementInterface.h"

/** The session-controller grid for Ableton Live. It only ever takes the whole pad but its first column, or the
    left or the right half; its LEDs show a picture of the grid at the chosen size. */
class AbletonLaunchPadElement : public BaseElement
{
public:
    AbletonLaunchPadElement (PadLayout* padLayout, juce::ValueTree node, juce::UndoManager* undoManager);
    ~AbletonLaunchPadElement() override;

    void paintInnerElement (juce::Graphics& g) override;
    /** Accepts only the three legal rectangles and sets the position attribute to match. */
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;

    /** The whole rectangle when it is free, else the free half under the pointer. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

    bool isLarge() const noexcept { return large; }
    bool isHalf() const noexcept { return half; }

private:
    void readFlags();

    GridElementInterface view;
    juce::ValueTree attributesTree;
    bool large = false;
    bool half = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AbletonLaunchPadElement)
};
