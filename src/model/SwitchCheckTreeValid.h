#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    Validates a node as the schema class, among the given ones, whose type name the node has; false when none of
    them has that name.
*/
template<typename Schema, typename... OtherSchemas>
bool SwitchCheckTreeValid (const juce::ValueTree& tree)
{
    if (tree.hasType (Schema::getTreeIdentifier()))
        return Schema::checkTreeValid (tree);

    if constexpr (sizeof...(OtherSchemas) > 0)
        return SwitchCheckTreeValid<OtherSchemas...> (tree);
    else
        return false;
}

/** Validates a node of any type of the layout tree as the type its name says; false for a name not in the schema. */
bool SwitchCheckTreeValid (const juce::ValueTree& tree);
