#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "KeyAttributes" of the layout tree. */
class KeyAttributesInterface : public BaseTreeInterface<KeyAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "KeyAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propMidiChannel;
    static PropertyHolder<unsigned char> propMidiGroup;
};
