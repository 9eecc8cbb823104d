#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "CCYAbsolute" of the layout tree. */
class CCYAbsoluteInterface : public BaseTreeInterface<CCYAbsoluteInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCYAbsolute";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propController;
};
