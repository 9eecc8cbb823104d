#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "CircularGradientProperties" of the layout tree. */
class StyleCircularGradientInterface : public BaseTreeInterface<StyleCircularGradientInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CircularGradientProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propCenterColor;
    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned char> propGradientCurve;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::CircularGradientProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::CircularGradientProperties& record);
};
