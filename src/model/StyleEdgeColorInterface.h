#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "EdgeColorProperties" of the layout tree. */
class StyleEdgeColorInterface : public BaseTreeInterface<StyleEdgeColorInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "EdgeColorProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propBackgroundColor;
    static PropertyHolder<unsigned char> propEdgeWidth;
};
