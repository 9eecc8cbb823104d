#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include "Scale.h"

/** Node type "Scale" of the layout tree. */
class ScaleInterface : public BaseTreeInterface<ScaleInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Scale";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<Scale::Name> propName;
    static PropertyHolder<unsigned char> propStartNote;
    static PropertyHolder<unsigned char> propLineOffset;
};
