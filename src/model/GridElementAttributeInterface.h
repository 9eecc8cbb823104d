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
};
