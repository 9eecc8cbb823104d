#pragma once

#include "BaseTreeInterface.h"
#include "Keyboard.h"
#include "PropertyHolder.h"

/** Node type "KeyboardAttributes" of the layout tree. */
class KeyboardAttributesInterface : public BaseTreeInterface<KeyboardAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "KeyboardAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propKeyWidth;
    static PropertyHolder<unsigned char> propKeyHeight;
    static PropertyHolder<bool> propOctaveFixed;
    static PropertyHolder<bool> propChromaNotesShown;
    static PropertyHolder<bool> propMPEEnabled;
    static PropertyHolder<Keyboard::MPEMasterChannel> propMPEMasterChannel;

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Keyboard::Attributes& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Keyboard::Attributes& record);
};
