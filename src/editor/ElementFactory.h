#pragma once

#include "editor/BaseElement.h"
#include "editor/ElementType.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class PadLayout;

/** Which component shows which element node, and which drop-size search serves which palette kind. */
class ElementFactory
{
public:
    ElementFactory() = delete;

    /** The component of a "GridElement" or "Keyboard" tree, built over that tree with the canvas and the undo
        manager; null for any other tree and for element types without a component. */
    static std::unique_ptr<BaseElement>
    createElement (PadLayout* padLayout, juce::ValueTree element, juce::UndoManager* undoManager);

    /** The rectangle a new element of the palette kind gets at a grid corner; false when none fits there or the
        kind is unknown. */
    static bool getLargestRectAtPoint (ElementType type,
                                       PadLayout* padLayout,
                                       juce::Point<int> const& point,
                                       juce::Rectangle<int>& result);
};
