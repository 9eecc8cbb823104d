#pragma once

#include "BaseTreeInterface.h"

/** Node type "DisabledProperties" of the layout tree. */
class StyleDisabledInterface : public BaseTreeInterface<StyleDisabledInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "DisabledProperties";

    /** A new, empty "DisabledProperties" node. */
    static juce::ValueTree createTreeFromDataStruct();
};
