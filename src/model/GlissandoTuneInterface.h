#pragma once

#include "BaseTreeInterface.h"
#include "GlissandoTune.h"
#include "PropertyHolder.h"

/** Node type "GlissandoTune" of the layout tree. */
class GlissandoTuneInterface : public BaseTreeInterface<GlissandoTuneInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    static constexpr const char* typeName = "GlissandoTune";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);

    static PropertyHolder<bool> propDisabled;
    static PropertyHolder<bool> propYDisabled;
    static PropertyHolder<GlissandoTune::Filter> propFilter;
    static PropertyHolder<GlissandoTune::Style> propStyle;
    static PropertyHolder<unsigned char> propSmoothing;
    static PropertyHolder<unsigned char> propPitchBendRange;
};
