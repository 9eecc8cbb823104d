#include "PropertyHolderString.h"

// Builds the text descriptor, whose check only asks whether the node holds its key.
PropertyHolderString::PropertyHolderString (const std::string& key, const std::string& descriptionText)
    : property (makeKey (key))
    , description (descriptionText)
{
}

bool PropertyHolderString::checkProperty (const juce::ValueTree& tree) const
{
    return tree.getPropertyPointer (property) != nullptr;
}
