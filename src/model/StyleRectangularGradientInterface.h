/*
 * Declares the record node type for rectangular gradient properties: its type name and static
 * descriptors for a center color and an edge color, each held as an unsigned int, plus a one-byte
 * curve.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "RectangularGradientProperties" of the layout tree. */
class StyleRectangularGradientInterface
    : public BaseTreeInterface<StyleRectangularGradientInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "RectangularGradientProperties";

    /* Fills the array with this node type's property descriptors. */
    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propCenterColor;
    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned char> propGradientCurve;
};
