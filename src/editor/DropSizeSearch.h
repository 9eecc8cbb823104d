#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

class PadLayout;

/** The drop-size search shared by the element kinds: the largest rectangle centred on a grid corner that fits on
    the shown half, trying heights 1..maxHeight (outer) and widths 1..maxWidth (inner), both ascending. */
class DropSizeSearch
{
public:
    DropSizeSearch() = delete;

    /** An extra rule on the size of a candidate after it was clipped into the pad (width, height). */
    using SizeRule = std::function<bool (int width, int height)>;

    /**
        Each candidate is (x - w / 2, y - h / 2, w, h) (the odd unit going right and up), clipped into the pad
        (not shifted). It counts when its clipped size is at least 1 x 1, the canvas accepts it with no element
        excluded and the size rule, when given, holds. The last counted candidate wins: the greatest height and,
        among those, the greatest width. False, leaving result unchanged, when none counts.
    */
    static bool findLargestCentredRect (PadLayout* layout,
                                        juce::Point<int> const& point,
                                        int maxWidth,
                                        int maxHeight,
                                        juce::Rectangle<int>& result,
                                        SizeRule const& sizeRule = {});
};
