#pragma once

#include "BaseTreeInterface.h"
#include "GeometryInterface.h"
#include "GridElement.h"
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

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement& record);

    /** The first "GridElementAttribute" child of a "GridElement" node (an invalid tree when there is none). */
    static juce::ValueTree getGridElementAttributeTree (const juce::ValueTree& tree);

private:
    GridElementAttributeInterface gridElementAttribute;
    GeometryInterface geometry;
    StyleInterface style;
};
