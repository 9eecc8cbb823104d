#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Change of brightness of a style over time. */
class IntensityChangeInterface : public BaseTreeInterface<IntensityChangeInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "IntensityChange";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<signed char> propValue;
    static PropertyHolder<unsigned char> propTime;
};
