#include "ListSelectorItem.h"

ListSelectorItem::ListSelectorItem (const juce::String& text,
                                    PropertyHolderBase* descriptor,
                                    const ItemComponent::Type& style)
{
    comboBox.onChange = [this] { onChange(); };
    addAndMakeVisible (comboBox);
    setPropertyAndName (text, descriptor, style);
}

ListSelectorItem::~ListSelectorItem()
{
    comboBox.onChange = nullptr;
}

void ListSelectorItem::setupFromProperty()
{
    if (propertyHolder == nullptr)
        return;

    const auto lo = propertyHolder->getMinInt();
    const auto hi = propertyHolder->getMaxInt();

    std::vector<std::pair<std::string, int>> pairs;
    if (lo <= hi)
    {
        // Counted so that a range ending at the largest 64-bit value cannot overflow.
        for (auto k = lo;; ++k)
        {
            pairs.emplace_back (std::to_string (k), static_cast<int> (k));
            if (k == hi)
                break;
        }
    }

    addItems (pairs);
}

void ListSelectorItem::addItems (const std::vector<std::pair<std::string, int>>& pairs)
{
    // Cleared without a change report: a report arriving after the next refresh would look like a pick and write the
    // shown value back, re-running the owner's reaction (a style list would re-apply its style) without a user's pick.
    comboBox.clear (juce::dontSendNotification);
    items.clear();

    auto id = 1;
    for (const auto& [text, value] : pairs)
    {
        // The shown text ends at the first NUL byte, as a C string would.
        comboBox.addItem (juce::String (text.c_str()), id);
        items.push_back ({text, value, id});
        ++id;
    }
}

bool ListSelectorItem::getIndexFromValue (const int& value, int& id) const
{
    for (const auto& item : items)
    {
        if (item.itemValue == value)
        {
            id = item.itemId;
            return true;
        }
    }
    return false;
}

bool ListSelectorItem::getValueFromIndex (const int& id, int& value) const
{
    for (const auto& item : items)
    {
        if (item.itemId == id)
        {
            value = item.itemValue;
            return true;
        }
    }
    return false;
}

bool ListSelectorItem::setValue (const int& value, juce::NotificationType notification)
{
    auto id = 0;
    if (!getIndexFromValue (value, id))
        return false;

    comboBox.setSelectedId (id, notification);
    return true;
}

void ListSelectorItem::updateFromProperty()
{
    if (propertyHolder == nullptr)
        return;

    const auto value = static_cast<int> (propertyHolder->getValueIntFromTree (valueTree));
    auto id = 0;

    // A value no entry stands for (a custom scale, say) shows no entry rather than the last one shown, which may be
    // another element's: that would tell a wrong value, and picking it would change nothing in the tree.
    if (!getIndexFromValue (value, id))
        id = 0;

    comboBox.setSelectedId (id, juce::dontSendNotification);
}

void ListSelectorItem::onChange()
{
    auto value = 0;
    if (!getValueFromIndex (comboBox.getSelectedId(), value))
        return;

    if (propertyHolder != nullptr)
        propertyHolder->setValueIntToTree (valueTree, static_cast<juce::int64> (value), undoManager, false);

    if (onItemSelected)
        onItemSelected (comboBox.getText(), value);

    if (propertyHolder != nullptr)
        notifyPropertyChanging (propertyHolder->getProperty());
}

void ListSelectorItem::resizedChild (const juce::Rectangle<int>& editorBounds)
{
    comboBox.setBounds (editorBounds);
}
