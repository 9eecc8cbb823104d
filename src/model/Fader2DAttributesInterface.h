#pragma once

#include "BaseTreeInterface.h"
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
};
