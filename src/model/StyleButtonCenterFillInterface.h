#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "ButtonCenterFillProperties" of the layout tree. */
class StyleButtonCenterFillInterface : public BaseTreeInterface<StyleButtonCenterFillInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonCenterFillProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propCenterColor;
    static PropertyHolder<unsigned char> propEdgeWidth;
};
