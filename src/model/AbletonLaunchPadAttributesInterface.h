#pragma once

#include "BaseTreeInterface.h"
#include "GridElement.h"
#include "PropertyHolder.h"

/** Node type "AbletonLivepadAttributes" of the layout tree. */
class AbletonLaunchPadAttributesInterface
    : public BaseTreeInterface<AbletonLaunchPadAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "AbletonLivepadAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<GridElement::AbletonLaunchPadAttributes::Position> propPosition;
    static PropertyHolder<GridElement::AbletonLaunchPadAttributes::ZoomLevel> propZoomLevel;
};
