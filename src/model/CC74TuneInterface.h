#pragma once

#include "BaseTreeInterface.h"
#include "CC74Tune.h"
#include "PropertyHolder.h"

/** Node type "CC74Tune" of the layout tree. */
class CC74TuneInterface : public BaseTreeInterface<CC74TuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "CC74Tune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propInitialValue;
    static PropertyHolder<CC74Tune::Gesture> propGesture;
};
