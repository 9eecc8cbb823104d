/*
 * Declares the record node type for sequencer gradients: the type name that identifies its nodes,
 * and static descriptors for two colors, a signed angle and an unsigned curve, which
 * polulatePropArray gathers.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "SequencerGradientProperties" of the layout tree. */
class StyleSequencerGradientInterface : public BaseTreeInterface<StyleSequencerGradientInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "SequencerGradientProperties";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<unsigned int> propStartColor;
    static PropertyHolder<unsigned int> propEndColor;
    static PropertyHolder<signed char> propGradientAngle;
    static PropertyHolder<unsigned char> propGradientCurve;
};
