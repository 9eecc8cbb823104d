#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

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
};
