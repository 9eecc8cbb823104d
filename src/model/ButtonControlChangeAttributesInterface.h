#pragma once

#include "BaseTreeInterface.h"
#include "GridElement.h"
#include "PropertyHolder.h"

/** Node type "ButtonControlChangeAttributes" of the layout tree. */
class ButtonControlChangeAttributesInterface
    : public BaseTreeInterface<ButtonControlChangeAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonControlChangeAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propMidiChannel;
    static PropertyHolder<unsigned char> propMidiGroup;
    static PropertyHolder<bool> propLatched;
    static PropertyHolder<bool> propController_A_disabled;
    static PropertyHolder<unsigned char> propController_A;
    static PropertyHolder<unsigned char> propValue_A;
    static PropertyHolder<bool> propController_B_disabled;
    static PropertyHolder<unsigned char> propController_B;
    static PropertyHolder<unsigned char> propValue_B;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement::ButtonControlChangeAttributes& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement::ButtonControlChangeAttributes& record);
};
