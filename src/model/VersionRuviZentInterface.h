#pragma once

#include "BaseTreeInterface.h"
#include "VersionInterface.h"

/** Version of the program that wrote the layout. */
class VersionRuviZentInterface : public BaseTreeInterface<VersionRuviZentInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "VersionRuviZent";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
};
