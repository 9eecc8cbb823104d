#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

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
};
