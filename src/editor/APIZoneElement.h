#pragma once

#include "editor/BaseElement.h"
#include "model/GridElementInterface.h"

/** A zone handed over to other software; its LEDs show a black and white checkerboard. */
class APIZoneElement : public BaseElement
{
public:
    APIZoneElement (PadLayout* padLayout, juce::ValueTree node, juce::UndoManager* undoManager);
    ~APIZoneElement() override;

    void paintInnerElement (juce::Graphics& g) override;
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;

    /** The rectangle a new element of this kind gets at a grid corner: the largest of at most 11 x 11 that fits. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

private:
    GridElementInterface view;
    juce::ValueTree attributesTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (APIZoneElement)
};
