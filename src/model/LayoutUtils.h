#pragma once

#include "model/Geometry.h"
#include "model/GeometryInterface.h"
#include "model/Version.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

/**
    Static helpers of the layout data model: the program's two version constants, the element geometry helpers
    and the validation entry point for a node of any type. Holds no state.
*/
class LayoutUtils
{
public:
    LayoutUtils() = delete;

    /** The version of this program: V 1.0.2, commit "4f610031". */
    static Version createRuviZentVersion();

    /** The version of the layout data format this program writes: V 1.0.10, commit "18b3f792". */
    static Version createRuviDataVersion();

    /** A view of the element's first "Geometry" child; the view holds an invalid tree when there is none.
        The element is a "GridElement" or a "Keyboard" node. */
    static GeometryInterface getGeometryInterfaceFromElementTree (const juce::ValueTree& element);

    /** The packed geometry of a rectangle in pad units: x, y, width and height each cut to their low 8 bits,
        priority 0 and the orientation byte 0xFF. Nothing is scaled, offset or flipped. */
    static Geometry rectToGeometry (juce::Rectangle<int> rectangle);

    /** The rectangle in pad units of a packed geometry, its first four bytes read as unsigned values. */
    static juce::Rectangle<int> geometryToRect (const Geometry& geometry);

    /** True when the node, of any type, and everything below it conform to the layout schema. */
    static bool generalCheckTreeValid (const juce::ValueTree& node);
};
