/*
 * Checks that ItemPanel stacks its rows top to bottom at 30 pixels each, gives a hidden row no
 * height, and cuts the last rows to the room the panel has left.
 */
#include "widgets/ItemPanel.h"
#include "widgets/CheckboxItem.h"

#include <gtest/gtest.h>

TEST (ItemPanel, StacksShownRowsAndGivesHiddenOrOverflowingRowsNoHeight)
{
    ItemPanel panel;
    juce::OwnedArray<CheckboxItem> rows;
    for (int i = 0; i < 4; ++i)
        panel.addAndMakeVisible (
            rows.add (new CheckboxItem ("Row " + juce::String (i), nullptr, ItemComponent::Default)));

    rows[1]->showItemComponent (false);
    // 75 high: rows 0 and 2 take 30 each and row 3 gets the 15 left over.
    panel.setBounds (0, 0, 200, 75);

    EXPECT_EQ (rows[0]->getBounds(), juce::Rectangle<int> (0, 0, 200, 30));
    EXPECT_EQ (rows[1]->getBounds(), juce::Rectangle<int> (0, 30, 200, 0));
    EXPECT_EQ (rows[2]->getBounds(), juce::Rectangle<int> (0, 30, 200, 30)) << "moves up by the hidden row";
    EXPECT_EQ (rows[3]->getBounds(), juce::Rectangle<int> (0, 60, 200, 15)) << "cut to what is left";
    // The sum of the shown rows, 3 × 30, whatever the panel's own height.
    EXPECT_EQ (panel.getRowsHeight(), 90);

    panel.setBounds (0, 0, 200, 40);
    // At 40 high, row 3 would start at 60, below the bottom, so it gets no height.
    EXPECT_EQ (rows[3]->getHeight(), 0);
}
