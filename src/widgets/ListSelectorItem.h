#pragma once

#include "ItemComponent.h"

#include <string>
#include <utility>
#include <vector>

/**
    A row with a drop-down list of named values. A pick by the user writes the entry's value through the descriptor,
    then calls onItemSelected and onPropertyChanging; a change in the tree only re-selects the entry, silently.
*/
class ListSelectorItem : public ItemComponent
{
public:
    struct Item
    {
        std::string itemText;
        int itemValue = 0;
        int itemId = 0;
    };

    ListSelectorItem (const juce::String& text, PropertyHolderBase* descriptor, const ItemComponent::Type& style);
    ~ListSelectorItem() override;

    /** Replaces the entries by (text, value) pairs, with ids 1 to n in list order. */
    void addItems (const std::vector<std::pair<std::string, int>>& pairs);

    /** The id of the first entry holding the value; false (id untouched) when none does. */
    bool getIndexFromValue (const int& value, int& id) const;

    /** The value of the entry with the id; false (value untouched) when there is none. */
    bool getValueFromIndex (const int& id, int& value) const;

    /** Selects the entry holding the value with the given notification; false when no entry holds it. */
    bool setValue (const int& value, juce::NotificationType notification);

    /** The reaction to a selection in the combo box. */
    void onChange();

    void resizedChild (const juce::Rectangle<int>& editorBounds) override;
    void setupFromProperty() override;
    void updateFromProperty() override;

    const std::vector<Item>& getItems() const noexcept { return items; }
    juce::ComboBox& getComboBox() noexcept { return comboBox; }

    /** Called after the user picked an entry, with the entry's text and value. */
    std::function<void (const juce::String&, const int&)> onItemSelected;

private:
    juce::ComboBox comboBox;
    std::vector<Item> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListSelectorItem)
};
