#pragma once

#include "editor/BaseElement.h"
#include "model/GridElementInterface.h"

/** A single 3D key, also each key inside a keyboard; its LEDs show its style. */
class KeyElement : public BaseElement
{
public:
    KeyElement (PadLayout* padLayout, juce::ValueTree node, juce::UndoManager* undoManager);
    ~KeyElement() override;

    void paintInnerElement (juce::Graphics& g) override;
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;

    /** Rebinds the key to another key tree and repaints it (keyboards reuse their keys this way). */
    void UpdateElement (juce::ValueTree node, juce::UndoManager* um);

    /** The rectangle a new key gets at a grid corner: the largest of at most 11 x 11 that fits. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

private:
    GridElementInterface view;
    juce::ValueTree keyAttributesTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyElement)
};
