#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Style.h"

/** The style type and the properties node of that type. */
class StyleAttributesInterface : public BaseTreeInterface<StyleAttributesInterface, BaseTreeType::Variant>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "StyleAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<Style::Type> propType;
};
