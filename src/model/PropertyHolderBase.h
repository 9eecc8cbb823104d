#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <string>

/**
    Describes one property of a node type of the layout tree: its key, its range and a short description.

    Validation asks every descriptor of a node type whether a node holds a valid value; the setting rows read and write
    one property of one node through it. Descriptors are static objects and never change.
*/
class PropertyHolderBase
{
public:
    virtual ~PropertyHolderBase() = default;

    virtual std::string getDescription() const = 0;

    /** True when the node holds the property and its value lies in the descriptor's range. */
    virtual bool checkProperty (const juce::ValueTree& tree) const = 0;

    /** The key of the property in the tree (and the attribute name in a layout file). */
    virtual const juce::Identifier& getProperty() = 0;

    /** The value, narrowed to the descriptor's type and widened again; 0 when the property is missing. */
    virtual juce::int64 getValueIntFromTree (const juce::ValueTree& tree) = 0;

    /** Narrows and clamps the value to the descriptor's range and stores it. The flag has no effect. */
    virtual void
    setValueIntToTree (juce::ValueTree& tree, const juce::int64& value, juce::UndoManager* undoManager, bool flag) = 0;

    virtual juce::int64 getMaxInt() = 0;
    virtual juce::int64 getMinInt() = 0;

    /**
        A property value as a 64-bit integer, the way juce::var converts it: numbers as they are, text parsed as a
        decimal integer (leading white space and one minus sign allowed, parsing stops at the first other character,
        digits beyond 64 bits wrap around), a missing value as 0.

        Layout files hold every value as text, so this runs on outside input: it wraps instead of overflowing.
    */
    static juce::int64 readInt64 (const juce::var& value) noexcept;

protected:
    PropertyHolderBase() = default;
    PropertyHolderBase (const PropertyHolderBase&) = default;
    PropertyHolderBase& operator= (const PropertyHolderBase&) = default;

    /** The identifier of a key; a null identifier for an empty key. */
    static juce::Identifier makeKey (const std::string& key);
};
