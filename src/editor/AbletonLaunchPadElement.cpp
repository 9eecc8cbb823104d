/*
 * A canvas element limited to three fixed rectangles, the whole grid or its left or right half.
 * Two flags read from the attribute tree pick one of four bundled pictures, which are painted one
 * LED per pixel. Accepting a rectangle writes the matching position attribute, and a change of
 * zoom or position re-reads the flags and repaints.
 */
#include "editor/AbletonLaunchPadElement.h"

#include "BinaryData.h"
#include "editor/ElementDefaults.h"
#include "editor/PadLayout.h"
#include "model/AbletonLaunchPadAttributesInterface.h"
#include "model/GridElementAttributeInterface.h"
#include "model/LayoutUtils.h"

namespace
{
/** The pictures are decoded once and kept by JUCE's image cache. */
juce::Image loadPicture (const void* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}
} // namespace

AbletonLaunchPadElement::AbletonLaunchPadElement (PadLayout* padLayoutToUse,
                                                  juce::ValueTree node,
                                                  juce::UndoManager* undoManagerToUse)
    : BaseElement (padLayoutToUse, node, undoManagerToUse)
    , view (node)
    , attributesTree (view.getGridElementAttribute().getAttributeTree())
{
    readFlags();
    repaint();
}

AbletonLaunchPadElement::~AbletonLaunchPadElement() = default;

void AbletonLaunchPadElement::readFlags()
{
    using ZoomLevel = GridElement::AbletonLaunchPadAttributes::ZoomLevel;
    // Every zoom level other than Large counts as small, and every nonzero position counts as a
    // half.
    large = AbletonLaunchPadAttributesInterface::propZoomLevel.getValueIntFromTree (attributesTree) ==
            (juce::int64) ZoomLevel::Large;
    half = AbletonLaunchPadAttributesInterface::propPosition.getValueIntFromTree (attributesTree) != 0;
}

void AbletonLaunchPadElement::paintInnerElement (juce::Graphics& g)
{
    juce::Image picture;
    // paintImageLEDs draws nothing when the chosen picture's size differs from the element's
    // rectangle, so the inner area then shows only the background.
    if (large)
        picture = half ? loadPicture (BinaryData::livepad_half_large_png, BinaryData::livepad_half_large_pngSize)
                       : loadPicture (BinaryData::livepad_full_large_png, BinaryData::livepad_full_large_pngSize);
    else
        picture = half ? loadPicture (BinaryData::livepad_half_small_png, BinaryData::livepad_half_small_pngSize)
                       : loadPicture (BinaryData::livepad_full_small_png, BinaryData::livepad_full_small_pngSize);

    paintImageLEDs (g, picture);
}

bool AbletonLaunchPadElement::setElementRectangleUnits (juce::Rectangle<int>& r)
{
    const auto position = ElementDefaults::getLaunchPadPosition (r);
    // A negative position means the rectangle is none of the three legal ones, and returning false
    // refuses the move or resize.
    if (position < 0)
        return false;

    // Written before the Geometry, so both land in the same undo step.
    AbletonLaunchPadAttributesInterface::propPosition.setValueIntToTree (attributesTree, position, undoManager, false);
    return true;
}

void AbletonLaunchPadElement::valueTreePropertyChangedChild (juce::ValueTree&, const juce::Identifier& property)
{
    // Other attribute changes leave the flags and the picture as they are.
    if (property == AbletonLaunchPadAttributesInterface::propZoomLevel.getProperty() ||
        property == AbletonLaunchPadAttributesInterface::propPosition.getProperty())
    {
        readFlags();
        repaint();
    }
}

bool AbletonLaunchPadElement::getLargestRectAtPoint (PadLayout* layout,
                                                     juce::Point<int> const& point,
                                                     juce::Rectangle<int>& result)
{
    using Attributes = GridElement::AbletonLaunchPadAttributes;
    if (layout == nullptr)
        return false;

    const auto full = LayoutUtils::geometryToRect (Attributes::kFullGeometry);
    const auto left = LayoutUtils::geometryToRect (Attributes::kLeftGeometry);
    const auto right = LayoutUtils::geometryToRect (Attributes::kRightGeometry);

    // The nullptr leaves no element out of the overlap check, because the new element is not
    // placed yet. The whole rectangle wins whenever it is free, wherever the pointer is.
    if (layout->checkPositionSize (nullptr, full))
    {
        result = full;
        return true;
    }

    // Otherwise the half under the pointer is tried, but only inside the pad rows. Column 21 falls
    // in both ranges, and there the left half is tried first.
    const bool inRows = point.y >= 0 && point.y < PadLayout::kPadHeightUnits;
    if (inRows && point.x >= 1 && point.x < 22 && layout->checkPositionSize (nullptr, left))
    {
        result = left;
        return true;
    }
    if (inRows && point.x >= 21 && point.x < 42 && layout->checkPositionSize (nullptr, right))
    {
        result = right;
        return true;
    }
    return false;
}
