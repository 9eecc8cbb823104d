#pragma once

#include "BaseTreeInterface.h"
#include "Geometry.h"
#include "PropertyHolder.h"
#include <juce_graphics/juce_graphics.h>

/** Rectangle of an element in pad units, with priority and orientation. */
class GeometryInterface : public BaseTreeInterface<GeometryInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Geometry";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propXPos;
    static PropertyHolder<unsigned char> propYPos;
    static PropertyHolder<unsigned char> propWidth;
    static PropertyHolder<unsigned char> propHeight;
    static PropertyHolder<unsigned char> propPriority;
    static PropertyHolder<Geometry::Orientation> propOrientation;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Geometry& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Geometry& record);

    /** Sets "xPos", "yPos", "width" and "height" of the held node (each cut to 8 bits) through the undo manager;
        "priority" and "orientation" stay as they are. */
    void setPosition (juce::Rectangle<int> position, juce::UndoManager* undoManager);
    /** x, y, width and height of the held node, each as its low 8 bits. */
    juce::Rectangle<int> getPosition() const;
};
