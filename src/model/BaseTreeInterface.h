#pragma once

#include "BaseTreeType.h"
#include "PropertyHolderBase.h"
#include "SwitchCheckTreeValid.h"

#include <algorithm>
#include <vector>

/**
    Base of the schema class of one node type of the layout tree (CRTP: Schema is the schema class itself).

    The schema class supplies its type name as `static constexpr const char* typeName` and, when it has any, its
    property descriptors through `polulatePropArray` and the types of its children through
    `polulateSubtreeIdentifierArray`; both append to the vector they are given.

    The type name and the two lists are built on first use, inside functions, so they are complete whenever they are
    asked for, whatever order the translation units are initialised in. The static members treeIdentifer, propArray
    and subtreeIdentifierArray refer to them; code that runs during static initialisation must call
    getTreeIdentifier(), getPropArray() and getSubtreeIdentifierArray() instead.

    An object of a schema class is a view: it holds one handle to the node it was made from and sees every later
    change of that node.
*/
template<typename Schema, BaseTreeType type>
class BaseTreeInterface
{
public:
    static constexpr BaseTreeType treeType = type;

    BaseTreeInterface() = default;
    explicit BaseTreeInterface (juce::ValueTree node)
        : valueTree (std::move (node))
    {
    }

    /** The node this view was made from (an invalid tree when it was made from none). */
    juce::ValueTree getValueTree() const { return valueTree; }

    static const juce::Identifier& getTreeIdentifier()
    {
        static const juce::Identifier identifier{Schema::typeName};
        return identifier;
    }

    static const std::vector<PropertyHolderBase*>& getPropArray()
    {
        static const std::vector<PropertyHolderBase*> array = []
        {
            std::vector<PropertyHolderBase*> result;
            Schema::polulatePropArray (result);
            return result;
        }();
        return array;
    }

    static const std::vector<juce::Identifier>& getSubtreeIdentifierArray()
    {
        static const std::vector<juce::Identifier> array = makeSubtreeIdentifierArray();
        return array;
    }

    /** A new list of the types of the children, in the order the schema class gives them. */
    static std::vector<juce::Identifier> makeSubtreeIdentifierArray()
    {
        std::vector<juce::Identifier> result;
        Schema::polulateSubtreeIdentifierArray (result);
        return result;
    }

    /** Defaults for node types without properties or children; a schema class hides them with its own. */
    static void polulatePropArray (std::vector<PropertyHolderBase*>&) {}
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>&) {}

    /** True when the node and everything below it conform to the schema. Stops at the first failing check. */
    static bool checkTreeValid (const juce::ValueTree& tree)
    {
        if (!tree.hasType (getTreeIdentifier()))
            return false;

        for (const auto* descriptor : getPropArray())
            if (!descriptor->checkProperty (tree))
                return false;

        const auto& childTypes = getSubtreeIdentifierArray();
        const auto numChildren = tree.getNumChildren();

        if constexpr (type == BaseTreeType::Record)
        {
            for (const auto& childType : childTypes)
                if (!tree.getChildWithName (childType).isValid())
                    return false;
        }
        else if constexpr (type == BaseTreeType::Variant)
        {
            if (numChildren != 1)
                return false;
        }

        for (int i = 0; i < tree.getNumChildren(); ++i)
        {
            const auto child = tree.getChild (i);

            const auto isListed =
                std::any_of (childTypes.begin(),
                             childTypes.end(),
                             [&child] (const juce::Identifier& childType) { return child.hasType (childType); });

            if (!isListed)
                return false;

            if (!SwitchCheckTreeValid (child))
                return false;
        }

        return true;
    }

    static inline const juce::Identifier& treeIdentifer = getTreeIdentifier();
    static inline const std::vector<PropertyHolderBase*>& propArray = getPropArray();
    static inline const std::vector<juce::Identifier>& subtreeIdentifierArray = getSubtreeIdentifierArray();

private:
    juce::ValueTree valueTree;
};
