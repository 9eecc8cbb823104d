/*
 * Provides the outline component. It is a BaseElement over its own throwaway Key tree with zero
 * geometry, kept out of the layout. It accepts any rectangle as it is, draws nothing of its own
 * and ignores changes to its tree.
 */
#include "editor/OutlineElement.h"

#include "model/GridElementInterface.h"

namespace
{
juce::ValueTree makeOutlineTree()
{
    auto record = packed::filled<GridElement>();
    record.setType (GridElement::Type::Key);
    // The record starts out filled and gets a zero-sized geometry; PadLayout sets the real
    // rectangle through activateOutline.
    record.getGeometry() = Geometry (0, 0, 0, 0, 0, 0xFF);
    return GridElementInterface::createTreeFromDataStruct (record);
}
} // namespace

OutlineElement::OutlineElement (PadLayout* padLayoutToUse)
    : BaseElement (padLayoutToUse, makeOutlineTree(), nullptr)
{
}

OutlineElement::~OutlineElement() = default;

void OutlineElement::paintInnerElement (juce::Graphics&) {}

// Returning true with `r` left untouched means that any rectangle the canvas gives, even one over
// other elements, is accepted as it is.
bool OutlineElement::setElementRectangleUnits (juce::Rectangle<int>&)
{
    return true;
}

void OutlineElement::valueTreePropertyChangedChild (juce::ValueTree&, const juce::Identifier&) {}
