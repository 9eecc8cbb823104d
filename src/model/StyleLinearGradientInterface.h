#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** Node type "LinearGradientProperties" of the layout tree. */
class StyleLinearGradientInterface : public BaseTreeInterface<StyleLinearGradientInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "LinearGradientProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propStartColor;
    static PropertyHolder<unsigned int> propEndColor;
    static PropertyHolder<signed char> propGradientAngle;
    static PropertyHolder<unsigned char> propGradientCurve;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style::LinearGradientProperties& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style::LinearGradientProperties& record);
};
