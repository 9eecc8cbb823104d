/*
 * Declares the "CCXAbsolute" node type: its type name, the hooks that fill the descriptor list and
 * the child-type list, and the two descriptors for the disabled flag and the controller number.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "CCXAbsolute" of the layout tree. */
class CCXAbsoluteInterface : public BaseTreeInterface<CCXAbsoluteInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCXAbsolute";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propController;
};
