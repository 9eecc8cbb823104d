/*
 * Declares the node type name and the three colour descriptors that the conversion code and
 * StyleAttributesInterface's colour blending both read and write.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "Fader1DProperties" of the layout tree. */
class StyleFader1DInterface : public BaseTreeInterface<StyleFader1DInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Fader1DProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propBarColor;
    static PropertyHolder<unsigned int> propEdgeColor;
    static PropertyHolder<unsigned int> propBackgroundColor;
};
