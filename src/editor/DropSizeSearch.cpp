/*
 * Tries every width and height up to the given maxima around a point and keeps the last candidate
 * that survives clipping, the size rule and the layout's placement check.
 */
#include "editor/DropSizeSearch.h"

#include "editor/PadLayout.h"

bool DropSizeSearch::findLargestCentredRect (PadLayout* layout,
                                             juce::Point<int> const& point,
                                             int maxWidth,
                                             int maxHeight,
                                             juce::Rectangle<int>& result,
                                             SizeRule const& sizeRule)
{
    if (layout == nullptr)
        return false;

    bool found = false;
    for (int h = 1; h <= maxHeight; ++h)
    {
        for (int w = 1; w <= maxWidth; ++w)
        {
            // Integer halving puts the extra unit on the far side: point (5, 5) with w = 3 and h =
            // 2 gives (4, 4, 3, 2).
            juce::Rectangle<int> candidate (point.x - w / 2, point.y - h / 2, w, h);
            PadLayout::constraintRectUnitsInPad (candidate, false);

            // Candidates clipped to nothing are skipped before the rule or the canvas sees them.
            if (candidate.getWidth() < 1 || candidate.getHeight() < 1)
                continue;
            if (sizeRule && !sizeRule (candidate.getWidth(), candidate.getHeight()))
                continue;
            if (!layout->checkPositionSize (nullptr, candidate))
                continue;

            // Later successes overwrite earlier ones because height is the outer loop, so a 1 x 3
            // success beats an earlier 3 x 2.
            result = candidate;
            found = true;
        }
    }
    return found;
}
