/*
 * Describes the tree node for a one-axis fader's attributes: its type name, the hooks that list
 * its properties and child types, and one-byte descriptors for MIDI channel, MIDI group and
 * initial Y value.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "Fader1DAttributes" of the layout tree. */
class Fader1DAttributesInterface : public BaseTreeInterface<Fader1DAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "Fader1DAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propMidiChannel;
    static PropertyHolder<unsigned char> propMidiGroup;
    static PropertyHolder<unsigned char> propInitialYValue;
};
