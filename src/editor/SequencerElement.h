#pragma once

#include "editor/BaseElement.h"
#include "editor/KeyboardKeys.h"

/**
    A sequencer keyboard. It always covers the whole half, whatever its node's own Geometry says (the keys are laid
    out from that Geometry), so nothing else can be dropped, pasted or moved onto a half that holds one, and it can
    itself be neither moved nor resized. Its frame shows the sequencer picture with the keys on top.

    The component's own tree is a private GridElement whose Geometry is the whole pad; the layout's Keyboard node
    is what selection, copy and the settings panels see.
*/
class SequencerElement : public BaseElement
{
public:
    SequencerElement (PadLayout* padLayout, juce::ValueTree keyboard, juce::UndoManager* undoManager);
    ~SequencerElement() override;

    void paintInnerElement (juce::Graphics& g) override;
    /** Only the whole pad. */
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void setPositionCallback (juce::Rectangle<int> const& r) override;
    juce::ValueTree getElementTree() override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    /** Rebuilds the keys from the keyboard node, at once. */
    void populateKey();
    void addKey3DElementGraphic (juce::ValueTree keyTree);

    /** The whole pad, when the shown half is empty; the point does not matter. */
    static bool getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const& point, juce::Rectangle<int>& result);

    /** What a sequencer occupies on the pad. */
    static juce::Rectangle<int> getWholePad() noexcept;

private:
    static juce::ValueTree createFrameTree();

    KeyboardKeys keys;
    juce::ValueTree keyboardTree;
    juce::Image picture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerElement)
};
