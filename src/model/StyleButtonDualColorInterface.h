#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "ButtonDualColorProperties" of the layout tree. */
class StyleButtonDualColorInterface : public BaseTreeInterface<StyleButtonDualColorInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonDualColorProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propDisabledColor;
    static PropertyHolder<unsigned int> propEnabledColor;
};
