#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "ButtonDualIntensityProperties" of the layout tree. */
class StyleButtonDualIntensityInterface
    : public BaseTreeInterface<StyleButtonDualIntensityInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonDualIntensityProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propBaseColor;
    static PropertyHolder<unsigned char> propDisabledIntensity;
};
