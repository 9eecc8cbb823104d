/*
 * Sizes a piano keyboard in whole keys. Adding keeps the key width and snaps the width down to
 * whole keys, while resizing keeps the column count and derives a new key width. Both store the
 * resulting height as the key height. Pianos dropped on the grid are sized by the shared centred
 * search with a size rule.
 */
#include "editor/ChromaKeyboardElement.h"

#include "editor/DropSizeSearch.h"
#include "model/KeyboardAttributesInterface.h"

ChromaKeyboardElement::ChromaKeyboardElement (PadLayout* padLayoutToUse,
                                              juce::ValueTree keyboard,
                                              juce::UndoManager* um)
    : KeyboardElement (padLayoutToUse, keyboard, um)
{
    // The keys are built once, from the keyboard tree, when the element is made.
    populateKey();
}

ChromaKeyboardElement::~ChromaKeyboardElement() = default;

bool ChromaKeyboardElement::tryAddElementRectangleUnits (juce::Rectangle<int>& r)
{
    // A piano's keys always span its full height.
    const auto sizes = readKeySizes();
    // A zero size would divide by zero below, so such a keyboard refuses the add.
    if (sizes.keyWidth == 0 || sizes.keyHeight == 0)
        return false;

    // The width snaps down to whole keys: key width 3 and a requested width of 11 give 9.
    // takeAnchoredRectangle then decides against the current rectangle, and false refuses the
    // change.
    if (!takeAnchoredRectangle (sizes.current, r, sizes.keyWidth * (r.getWidth() / sizes.keyWidth), r.getHeight()))
        return false;

    writeKeySize (KeyboardAttributesInterface::propKeyHeight, r.getHeight());
    return true;
}

bool ChromaKeyboardElement::tryResizeElementRectangleUnits (juce::Rectangle<int>& r)
{
    const auto sizes = readKeySizes();
    if (sizes.keyWidth == 0 || sizes.keyHeight == 0 || sizes.columns == 0)
        return false;

    // Columns stay fixed and the key width follows: 4 columns over a requested width of 14 give
    // key width 3 and width 12.
    const auto newKeyWidth = r.getWidth() / sizes.columns;
    if (!takeAnchoredRectangle (sizes.current, r, sizes.columns * newKeyWidth, r.getHeight()))
        return false;

    writeKeySize (KeyboardAttributesInterface::propKeyWidth, newKeyWidth);
    writeKeySize (KeyboardAttributesInterface::propKeyHeight, r.getHeight());
    return true;
}

bool ChromaKeyboardElement::getLargestRectAtPoint (PadLayout* layout,
                                                   juce::Point<int> const& point,
                                                   juce::Rectangle<int>& result)
{
    // Heights never exceed 10 here, so only a clipped height of exactly 10 passes the height part
    // of the rule.
    return DropSizeSearch::findLargestCentredRect (
        layout, point, 12, 10, result, [] (int width, int height) { return width % 3 == 0 && height % 10 == 0; });
}
