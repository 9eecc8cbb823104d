#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "Fader2DProperties" of the layout tree. */
class StyleFader2DInterface : public BaseTreeInterface<StyleFader2DInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Fader2DProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propBarColor;
    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propBackgroundColor;
    static PropertyHolder<unsigned char> propOffZoneIntensity;
};
