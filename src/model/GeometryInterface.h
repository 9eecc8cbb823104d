#pragma once

#include "BaseTreeInterface.h"
#include "Geometry.h"
#include "PropertyHolder.h"

/** Rectangle of an element in pad units, with priority and orientation. */
class GeometryInterface : public BaseTreeInterface<GeometryInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Geometry";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propXPos;
    static PropertyHolder<unsigned char> propYPos;
    static PropertyHolder<unsigned char> propWidth;
    static PropertyHolder<unsigned char> propHeight;
    static PropertyHolder<unsigned char> propPriority;
    static PropertyHolder<Geometry::Orientation> propOrientation;
};
