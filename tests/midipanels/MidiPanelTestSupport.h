#pragma once

#include "editor/ElementDefaults.h"
#include "midipanels/ItemStruct.h"
#include "support/MessageLoop.h"
#include "widgets/CheckboxItem.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/SettingsPanel.h"

#include <gtest/gtest.h>

#include <vector>

/** What the MIDI panel tests do with rows, as a user's pick or click does it. */
namespace midipaneltest
{
/** Picks the entry that holds the value, as the combo box's menu does, and waits for its change report. */
inline void pick (ListSelectorItem& row, int value)
{
    auto id = 0;
    ASSERT_TRUE (row.getIndexFromValue (value, id)) << "no entry holds " << value;
    row.getComboBox().setSelectedId (id, juce::sendNotificationAsync);
    testsupport::pumpMessageLoop();
}

/** Clicks the toggle (a posted click, as the mouse gives) and waits for it. */
inline void click (CheckboxItem& row)
{
    row.getToggleButton().triggerClick();
    testsupport::pumpMessageLoop();
}

/** A new element of the palette kind, as a drop creates it (the session-controller grid on the whole pad). */
inline juce::ValueTree defaultElement (ElementType type)
{
    const auto rectangle =
        type == ElementType::AbletonLaunchPad ? juce::Rectangle<int> (1, 0, 41, 24) : juce::Rectangle<int> (2, 2, 6, 6);
    auto tree = ElementDefaults::createElementTree (type, rectangle);
    EXPECT_TRUE (tree.isValid()) << static_cast<int> (type);
    return tree;
}

/** The height of a panel's scrolling content, which is the sum of its entries' heights. */
inline int contentHeight (SettingsPanel& panel)
{
    return panel.getItemContainer().getHeight();
}

/** The labels of a group's rows that are marked shown, in order. */
inline std::vector<juce::String> shownLabels (const ItemStruct& group)
{
    std::vector<juce::String> labels;
    for (auto* row : group.itemComponents)
        if (row->isShown())
            labels.push_back (row->getLabel().getText());
    return labels;
}

/** The labels of all of a group's rows, in order. */
inline std::vector<juce::String> allLabels (const ItemStruct& group)
{
    std::vector<juce::String> labels;
    for (auto* row : group.itemComponents)
        labels.push_back (row->getLabel().getText());
    return labels;
}
} // namespace midipaneltest
