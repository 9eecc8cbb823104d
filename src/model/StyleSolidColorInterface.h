/*
 * Declares the record node type for a solid color: the type name of its nodes and the single color
 * descriptor, held as an unsigned int.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "SolidColorProperties" of the layout tree. */
class StyleSolidColorInterface : public BaseTreeInterface<StyleSolidColorInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "SolidColorProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propColor;
};
