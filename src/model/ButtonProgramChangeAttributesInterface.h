#pragma once

#include "BaseTreeInterface.h"
#include "GridElement.h"
#include "PropertyHolder.h"

/** Node type "ButtonProgramChangeAttributes" of the layout tree. */
class ButtonProgramChangeAttributesInterface
    : public BaseTreeInterface<ButtonProgramChangeAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "ButtonProgramChangeAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned char> propMidiChannel;
    static PropertyHolder<unsigned char> propMidiGroup;
    static PropertyHolder<bool> propLatched;
    static PropertyHolder<bool> propBankMSB_A_disabled;
    static PropertyHolder<unsigned char> propBankMSB_A;
    static PropertyHolder<bool> propBankLSB_A_disabled;
    static PropertyHolder<unsigned char> propBankLSB_A;
    static PropertyHolder<bool> propProgram_A_disabled;
    static PropertyHolder<unsigned char> propProgram_A;
    static PropertyHolder<bool> propBankMSB_B_disabled;
    static PropertyHolder<unsigned char> propBankMSB_B;
    static PropertyHolder<bool> propBankLSB_B_disabled;
    static PropertyHolder<unsigned char> propBankLSB_B;
    static PropertyHolder<bool> propProgram_B_disabled;
    static PropertyHolder<unsigned char> propProgram_B;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GridElement::ButtonProgramChangeAttributes& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GridElement::ButtonProgramChangeAttributes& record);
};
