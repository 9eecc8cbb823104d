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

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const GlissandoTune& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, GlissandoTune& record);
};
