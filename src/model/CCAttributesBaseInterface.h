#pragma once

#include "BaseTreeInterface.h"
#include "CCAttributesBase.h"
#include "PropertyHolder.h"

/** Node type "CCAttributesBase" of the layout tree. */
class CCAttributesBaseInterface : public BaseTreeInterface<CCAttributesBaseInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCAttributesBase";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<CCAttributesBase::Tracking> propTracking;
    static PropertyHolder<CCAttributesBase::Filter> propFilter;
    static PropertyHolder<unsigned char> propMinValue;
    static PropertyHolder<unsigned char> propMaxValue;
    static PropertyHolder<unsigned char> propSmoothing;
    static PropertyHolder<unsigned char> propIntensity;
};
