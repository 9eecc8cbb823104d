#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "VelocityTune" of the layout tree. */
class VelocityTuneInterface : public BaseTreeInterface<VelocityTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "VelocityTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propIntensity;
};
