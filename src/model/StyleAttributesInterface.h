#pragma once

#include "BaseTreeInterface.h"
#include "Color.h"
#include "PropertyHolder.h"
#include "Style.h"

/** The style type and the properties node of that type. */
class StyleAttributesInterface : public BaseTreeInterface<StyleAttributesInterface, BaseTreeType::Variant>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "StyleAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<Style::Type> propType;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Style& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Style& record);

    /** Child 0 of a "StyleAttributes" node, its properties node (an invalid tree when there is none). */
    static juce::ValueTree getStylePropertiesTree (const juce::ValueTree& tree);
    /** Mixes every colour of the properties node half and half with the colour, without undo. */
    static void setColorBlendWith (const juce::ValueTree& tree, const Color& color);
};
