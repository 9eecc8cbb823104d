#pragma once

#include "editor/BaseElement.h"

/** The translucent rectangle the canvas shows for palette drops, Alt-drags and refused moves. Its tree is private
    (not part of the layout) and has no undo manager; only its Geometry is used. */
class OutlineElement : public BaseElement
{
public:
    explicit OutlineElement (PadLayout* padLayout);
    ~OutlineElement() override;

    void paintInnerElement (juce::Graphics& g) override;
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutlineElement)
};
