#pragma once

#include "editor/KeyboardElement.h"

/** A piano keyboard: white keys side by side over the full height, shorter black keys above them. */
class ChromaKeyboardElement : public KeyboardElement
{
public:
    ChromaKeyboardElement (PadLayout* padLayout, juce::ValueTree keyboard, juce::UndoManager* undoManager);
    ~ChromaKeyboardElement() override;

    bool tryResizeElementRectangleUnits (juce::Rectangle<int>& r) override;
    bool tryAddElementRectangleUnits (juce::Rectangle<int>& r) override;

    /** The rectangle a new piano gets at a grid corner: 10 high, 3, 6, 9 or 12 wide after clipping. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChromaKeyboardElement)
};
