/*
 * Gives isomorphic key grids their drag rules on top of KeyboardElement; the factory builds drum
 * pad grids with this class too. A plain drag rounds the requested size down to whole keys. A
 * Shift-drag keeps the number of columns and rows and writes a new key size.
 */
#include "editor/IsoKeyboardElement.h"

#include "editor/DropSizeSearch.h"
#include "model/KeyboardAttributesInterface.h"

IsoKeyboardElement::IsoKeyboardElement (PadLayout* padLayoutToUse, juce::ValueTree keyboard, juce::UndoManager* um)
    : KeyboardElement (padLayoutToUse, keyboard, um)
{
    // The keys are built at once, so the grid shows keys before any timer tick.
    populateKey();
}

IsoKeyboardElement::~IsoKeyboardElement() = default;

bool IsoKeyboardElement::tryAddElementRectangleUnits (juce::Rectangle<int>& r)
{
    const auto sizes = readKeySizes();
    // A zero key size would divide by zero below, so the drag is refused.
    if (sizes.keyWidth == 0 || sizes.keyHeight == 0)
        return false;

    // The requested size is rounded down to whole keys. With keys 2 x 3, a 7 x 10 request becomes
    // 6 x 9, anchored at the corner the drag kept.
    return takeAnchoredRectangle (sizes.current,
                                  r,
                                  sizes.keyWidth * (r.getWidth() / sizes.keyWidth),
                                  sizes.keyHeight * (r.getHeight() / sizes.keyHeight));
}

bool IsoKeyboardElement::tryResizeElementRectangleUnits (juce::Rectangle<int>& r)
{
    const auto sizes = readKeySizes();
    // Columns or rows are 0 when the rectangle is smaller than one key, and dividing by them would
    // fail.
    if (sizes.keyWidth == 0 || sizes.keyHeight == 0 || sizes.columns == 0 || sizes.rows == 0)
        return false;

    // The key count stays fixed: 4 columns and a 13-unit request give key width 3 and a 12-unit
    // total width.
    const auto newKeyWidth = r.getWidth() / sizes.columns;
    const auto newKeyHeight = r.getHeight() / sizes.rows;
    if (!takeAnchoredRectangle (sizes.current, r, sizes.columns * newKeyWidth, sizes.rows * newKeyHeight))
        return false;

    // Key sizes are written only after the rectangle was taken, so a refused drag leaves them
    // untouched.
    writeKeySize (KeyboardAttributesInterface::propKeyWidth, newKeyWidth);
    writeKeySize (KeyboardAttributesInterface::propKeyHeight, newKeyHeight);
    return true;
}

bool IsoKeyboardElement::getLargestRectAtPoint (PadLayout* layout,
                                                juce::Point<int> const& point,
                                                juce::Rectangle<int>& result)
{
    // The filter accepts only sizes whose sides are multiples of 4.
    return DropSizeSearch::findLargestCentredRect (
        layout, point, 12, 12, result, [] (int width, int height) { return width % 4 == 0 && height % 4 == 0; });
}
