#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "CCPressure" of the layout tree. */
class CCPressureInterface : public BaseTreeInterface<CCPressureInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CCPressure";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<unsigned char> propController;
};
