#pragma once

#include "editor/KeyboardElement.h"

/** An isomorphic key grid: keys of keyWidth x keyHeight in rows and columns (the drum pad grid is one too). */
class IsoKeyboardElement : public KeyboardElement
{
public:
    IsoKeyboardElement (PadLayout* padLayout, juce::ValueTree keyboard, juce::UndoManager* undoManager);
    ~IsoKeyboardElement() override;

    bool tryResizeElementRectangleUnits (juce::Rectangle<int>& r) override;
    bool tryAddElementRectangleUnits (juce::Rectangle<int>& r) override;

    /** The rectangle a new key grid (or drum pad grid) gets at a grid corner: the largest whose clipped sides are
        4, 8 or 12 units. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IsoKeyboardElement)
};
