#pragma once

#include "PropertyHolderBase.h"
#include "PropertyValueTraits.h"

/**
    Descriptor of an integer property whose values are of type T (an integer type, bool or an enumeration).

    Values are narrowed to T before they are compared or clamped, so 300 written under an 8-bit descriptor of range
    0..127 is stored as 44. The record converters read the public fields and clamp with clampValue().
*/
template<typename T>
class PropertyHolder : public PropertyHolderBase
{
public:
    using ValueType = T;
    using Traits = PropertyValueTraits<T>;

    PropertyHolder (const std::string& key,
                    const T& minimumValue,
                    const T& maximumValue,
                    const std::string& descriptionText)
        : property (makeKey (key))
        , minimum (minimumValue)
        , maximum (maximumValue)
        , description (descriptionText)
    {
    }

    PropertyHolder (const PropertyHolder&) = default;
    PropertyHolder& operator= (const PropertyHolder&) = default;

    std::string getDescription() const override { return description; }

    bool checkProperty (const juce::ValueTree& tree) const override
    {
        const auto* value = tree.getPropertyPointer (property);

        if (value == nullptr)
            return false;

        return Traits::isInRange (narrowValue (readInt64 (*value)), minimum, maximum);
    }

    const juce::Identifier& getProperty() override { return property; }

    juce::int64 getValueIntFromTree (const juce::ValueTree& tree) override { return Traits::widen (readValue (tree)); }

    void setValueIntToTree (juce::ValueTree& tree,
                            const juce::int64& value,
                            juce::UndoManager* undoManager,
                            bool /*flag*/) override
    {
        // A descriptor without a key or a null node has nowhere to write to.
        if (!tree.isValid() || property.isNull())
            return;

        tree.setProperty (property, juce::var (Traits::widen (clampValue (narrowValue (value)))), undoManager);
    }

    juce::int64 getMaxInt() override { return Traits::widen (maximum); }
    juce::int64 getMinInt() override { return Traits::widen (minimum); }

    /** The value of the property in T, not range-checked; T's zero when it is missing. */
    T readValue (const juce::ValueTree& tree) const noexcept
    {
        return narrowValue (readInt64 (tree.getProperty (property)));
    }

    /** The value limited to [minimum, maximum]. */
    T clampValue (T value) const noexcept { return Traits::clamp (value, minimum, maximum); }

    static T narrowValue (juce::int64 value) noexcept { return Traits::narrow (value); }

    juce::Identifier property;
    T minimum;
    T maximum;
    std::string description;
};
