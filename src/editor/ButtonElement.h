#pragma once

#include "editor/BaseElement.h"
#include "model/GridElementInterface.h"

/** A note, control-change or program-change button; its LEDs show its style. */
class ButtonElement : public BaseElement
{
public:
    ButtonElement (PadLayout* padLayout, juce::ValueTree node, juce::UndoManager* undoManager);
    ~ButtonElement() override;

    void paintInnerElement (juce::Graphics& g) override;
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;

    /** The rectangle a new element of this kind gets at a grid corner: the largest of at most 3 x 3 that fits. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

private:
    GridElementInterface view;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonElement)
};
