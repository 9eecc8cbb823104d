#pragma once

#include "PropertyHolder.h"
#include "PropertyHolderString.h"

/** The five properties shared by the two version node types ("VersionRuviZent" and "VersionRuviData"). */
class VersionInterface
{
public:
    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propPrefix;
    static PropertyHolder<unsigned char> propMajor;
    static PropertyHolder<unsigned char> propMinor;
    static PropertyHolder<unsigned char> propPatch;
    static PropertyHolderString propCommit;
};
