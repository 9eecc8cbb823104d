/*
 * Shows a sequencer keyboard as an element pinned to the whole pad. Its frame tree is a generated
 * grid element that covers the pad, while the layout's keyboard node supplies the keys and is what
 * getElementTree returns. The element listens to that node and rebuilds its key components when a
 * change touches the keys or the node's Geometry, and again after each position callback.
 * setElementRectangleUnits and getLargestRectAtPoint accept only the whole pad.
 */
#include "editor/SequencerElement.h"

#include "BinaryData.h"
#include "editor/ElementDefaults.h"
#include "editor/KeyboardKeys.h"
#include "editor/PadLayout.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"
#include "model/StyleAttributesInterface.h"

SequencerElement::SequencerElement (PadLayout* padLayoutToUse, juce::ValueTree keyboard, juce::UndoManager* um)
    : BaseElement (padLayoutToUse, createFrameTree(), um)
    , keyboardTree (keyboard)
    , picture (juce::ImageCache::getFromMemory (BinaryData::sequencer_png, BinaryData::sequencer_pngSize))
{
    // The listener is registered before the first populateKey so that later edits to the keyboard
    // node also rebuild the keys. The destructor removes it.
    keyboardTree.addListener (this);
    populateKey();
}

SequencerElement::~SequencerElement()
{
    keyboardTree.removeListener (this);
}

juce::Rectangle<int> SequencerElement::getWholePad() noexcept
{
    return {0, 0, PadLayout::kPadWidthUnits, PadLayout::kPadHeightUnits};
}

juce::ValueTree SequencerElement::createFrameTree()
{
    // The record starts from defaults, then gets the Key type and the whole-pad geometry before it
    // is turned into a tree.
    GridElement record = packed::filled<GridElement>();
    ElementDefaults::createGridElementRecord (ElementType::Key, getWholePad(), record);
    return GridElementInterface::createTreeFromDataStruct (record);
}

void SequencerElement::paintInnerElement (juce::Graphics& g)
{
    paintImageLEDs (g, picture);
}

bool SequencerElement::setElementRectangleUnits (juce::Rectangle<int>& r)
{
    // Any other rectangle is refused and r is left unchanged, so the element can never be moved or
    // resized.
    return r == getWholePad();
}

void SequencerElement::setPositionCallback (juce::Rectangle<int> const& r)
{
    BaseElement::setPositionCallback (r);
    populateKey();
}

juce::ValueTree SequencerElement::getElementTree()
{
    return keyboardTree;
}

void SequencerElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Trees outside the keyboard node are ignored; the node itself and anything below it pass.
    if (!tree.isAChildOf (keyboardTree) && tree != keyboardTree)
        return;

    // The node's own Geometry places the keys, although the element itself covers the whole pad.
    const auto isKeyboardGeometry =
        tree.hasType (GeometryInterface::getTreeIdentifier()) && tree.getParent() == keyboardTree;
    if (isKeyboardGeometry || KeyboardKeys::changeAffectsKeys (tree, property))
        populateKey();
}

void SequencerElement::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if ((parent == keyboardTree || parent.isAChildOf (keyboardTree)) && KeyboardKeys::childAffectsKeys (parent, child))
        populateKey();
}

void SequencerElement::populateKey()
{
    // Without a valid keyboard node there is nothing to lay out, so the existing keys stay as they
    // are.
    if (!keyboardTree.isValid())
        return;
    keys.populate (*this, keyboardTree, [this] (juce::ValueTree keyTree) { addKey3DElementGraphic (keyTree); });
}

void SequencerElement::addKey3DElementGraphic (juce::ValueTree keyTree)
{
    KeyboardKeys::addKeyComponent (*this, keyTree);
}

bool SequencerElement::getLargestRectAtPoint (PadLayout* layout, juce::Point<int> const&, juce::Rectangle<int>& result)
{
    // This fails when there is no layout or when the layout rejects the whole-pad rectangle.
    if (layout == nullptr || !layout->checkPositionSize (nullptr, getWholePad()))
        return false;
    result = getWholePad();
    return true;
}
