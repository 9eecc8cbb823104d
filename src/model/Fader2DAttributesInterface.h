#pragma once

#include "BaseTreeInterface.h"
#include "GridElement.h"
#include "PropertyHolder.h"

/** Node type "Fader2DAttributes" of the layout tree. */
class Fader2DAttributesInterface : public BaseTreeInterface<Fader2DAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Fader2DAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propMidiChannel;
    static PropertyHolder<unsigned char> propMidiGroup;
    static PropertyHolder<unsigned char> propInitialXValue;
    static PropertyHolder<unsigned char> propInitialYValue;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement::Fader2DAttributes& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement::Fader2DAttributes& record);
};
