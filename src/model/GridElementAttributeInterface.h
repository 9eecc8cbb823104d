#pragma once

#include "BaseTreeInterface.h"
#include "GridElement.h"
#include "PropertyHolder.h"

/** The element type of a grid element and the attribute node of that type. */
class GridElementAttributeInterface : public BaseTreeInterface<GridElementAttributeInterface, BaseTreeType::Variant>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "GridElementAttribute";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<GridElement::Type> propType;

    /** A new node from bytes 0-53: "type" (clamped to 0..200) and the attribute node the type byte selects, or
        no child when it selects none. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement& record);
    /** Writes byte 53 and, for a known type, that type's attribute record from byte 0. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement& record);
    /** Child 0 of a "GridElementAttribute" node, the attribute node (an invalid tree when there is none). */
    static juce::ValueTree getAttributeTree (const juce::ValueTree& tree);
    /** Child 0 of the held node. */
    juce::ValueTree getAttributeTree() const;
};
