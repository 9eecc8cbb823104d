/*
 * Declares the data format version node type by its name; its conversion is delegated to
 * VersionInterface, shared with the program version node.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "VersionInterface.h"

/** Data format version of a layout. */
class VersionRuviDataInterface : public BaseTreeInterface<VersionRuviDataInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "VersionRuviData";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
};
