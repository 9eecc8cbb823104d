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

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement::AbletonLaunchPadAttributes& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement::AbletonLaunchPadAttributes& record);
};
