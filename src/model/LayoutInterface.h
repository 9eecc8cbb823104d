#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"
#include <cstdint>

/** A whole layout: id, MIDI FX flags, the main and alt halves and the data version. */
class LayoutInterface : public BaseTreeInterface<LayoutInterface, BaseTreeType::Record>
{
public:
    LayoutInterface() = default;
    /** Looks up the children this view hands out once, as the first child of each type. */
    explicit LayoutInterface (juce::ValueTree node);

    static constexpr const char* typeName = "Layout";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<std::uint64_t> propUniqueID;
    static PropertyHolder<bool> propMainMidiFX;
    static PropertyHolder<bool> propAltMidiFX;

    juce::ValueTree getMainLayoutTree() const { return mainLayoutTree; }
    juce::ValueTree getAltLayoutTree() const { return altLayoutTree; }

private:
    juce::ValueTree mainLayoutTree;
    juce::ValueTree altLayoutTree;
};
