#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <set>
#include <vector>

/** What changed between two states of a layout tree, named by path, and the components of a kind inside a panel. */
namespace testsupport
{
/** The path of a node from its root: node types with the index among siblings, "Layout/MainLayout/GridElement#3". */
inline juce::String pathOf (const juce::ValueTree& node)
{
    juce::StringArray parts;
    for (auto n = node; n.isValid(); n = n.getParent())
    {
        const auto parent = n.getParent();
        parts.insert (0, n.getType().toString() + (parent.isValid() ? "#" + juce::String (parent.indexOf (n)) : ""));
    }
    return parts.joinIntoString ("/");
}

/** Every property below the node (itself included) as "path@key" -> value text; a node without properties still
    appears as "path@", so that added and removed nodes show. */
inline std::map<juce::String, juce::String> flattenTree (const juce::ValueTree& node)
{
    std::map<juce::String, juce::String> out;
    const std::function<void (const juce::ValueTree&, const juce::String&)> walk =
        [&] (const juce::ValueTree& n, const juce::String& path)
    {
        out[path + "@"] = {};
        for (int i = 0; i < n.getNumProperties(); ++i)
        {
            const auto key = n.getPropertyName (i);
            out[path + "@" + key.toString()] = n[key].toString();
        }
        for (int c = 0; c < n.getNumChildren(); ++c)
        {
            const auto child = n.getChild (c);
            walk (child, path + "/" + child.getType().toString() + "#" + juce::String (c));
        }
    };
    walk (node, pathOf (node));
    return out;
}

/** The "path@key" entries that differ, were added or were removed. */
inline std::set<juce::String> changedEntries (const std::map<juce::String, juce::String>& before,
                                              const std::map<juce::String, juce::String>& after)
{
    std::set<juce::String> changed;
    for (const auto& [key, value] : before)
        if (auto found = after.find (key); found == after.end() || found->second != value)
            changed.insert (key);
    for (const auto& [key, value] : after)
        if (before.find (key) == before.end())
            changed.insert (key);
    return changed;
}

/** Every component of the kind inside the root (not the root), in child order, depth first. Pages that are not on
    show are out of the hierarchy and so not found. */
template<typename Kind>
std::vector<Kind*> findComponents (juce::Component& root)
{
    std::vector<Kind*> found;
    for (auto* child : root.getChildren())
    {
        if (auto* wanted = dynamic_cast<Kind*> (child))
            found.push_back (wanted);
        for (auto* inner : findComponents<Kind> (*child))
            found.push_back (inner);
    }
    return found;
}
} // namespace testsupport
