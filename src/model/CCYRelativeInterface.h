/*
 * Declares the "CCYRelative" node type: its type name, the hooks that fill the descriptor and
 * child-type lists, and descriptors for the disabled flag, the controller number and the initial
 * value.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "CCYRelative" of the layout tree. */
class CCYRelativeInterface : public BaseTreeInterface<CCYRelativeInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCYRelative";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propController;
    static PropertyHolder<unsigned char> propInitialValue;
};
