#pragma once

#include "BaseTreeInterface.h"
#include "GeometryInterface.h"
#include "GridElementAttributeInterface.h"
#include "StyleInterface.h"

/** One grid element: its style, animations, geometry and type-specific attributes. */
class GridElementInterface : public BaseTreeInterface<GridElementInterface, BaseTreeType::Record>
{
public:
    GridElementInterface() = default;
    /** Looks up the children this view hands out once, as the first child of each type. */
    explicit GridElementInterface (juce::ValueTree node);

    static constexpr const char* typeName = "GridElement";

    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    GridElementAttributeInterface getGridElementAttribute() const { return gridElementAttribute; }
    GeometryInterface getGeometry() const { return geometry; }
    StyleInterface getStyle() const { return style; }

private:
    GridElementAttributeInterface gridElementAttribute;
    GeometryInterface geometry;
    StyleInterface style;
};
