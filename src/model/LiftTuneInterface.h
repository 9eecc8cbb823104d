#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "LiftTune" of the layout tree. */
class LiftTuneInterface : public BaseTreeInterface<LiftTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "LiftTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propIntensity;
};
