#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "APIZoneAttributes" of the layout tree. */
class APIZoneAttributesInterface : public BaseTreeInterface<APIZoneAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "APIZoneAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propZoneIndex;
    static PropertyHolder<unsigned char> propMaxNumFingers;
    static PropertyHolder<unsigned char> propFingerDataRate;
};
