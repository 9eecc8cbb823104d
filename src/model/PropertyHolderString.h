#pragma once

#include "PropertyHolderBase.h"

/**
    Descriptor of a text property: it only checks that the property is present. Its users read and write the text
    directly under its key; writing through the descriptor does nothing.
*/
class PropertyHolderString : public PropertyHolderBase
{
public:
    PropertyHolderString (const std::string& key, const std::string& descriptionText);

    PropertyHolderString (const PropertyHolderString&) = default;
    PropertyHolderString& operator= (const PropertyHolderString&) = default;

    std::string getDescription() const override { return description; }
    bool checkProperty (const juce::ValueTree& tree) const override;
    const juce::Identifier& getProperty() override { return property; }
    juce::int64 getValueIntFromTree (const juce::ValueTree&) override { return 0; }
    void setValueIntToTree (juce::ValueTree&, const juce::int64&, juce::UndoManager*, bool) override {}
    juce::int64 getMaxInt() override { return 0; }
    juce::int64 getMinInt() override { return 0; }

    juce::Identifier property;
    std::string description;
};
