#include "widgets/TabPanel.h"
#include "widgets/CheckboxItem.h"
#include "widgets/ItemPanel.h"

#include <gtest/gtest.h>

TEST (TabPanel, GivesEveryChildItsWholeAreaAndLaysItOutAgain)
{
    TabPanel tabs;
    ItemPanel page;
    CheckboxItem row ("Row", nullptr, ItemComponent::Default);
    page.addAndMakeVisible (row);
    tabs.addAndMakeVisible (page);
    tabs.setBounds (0, 0, 250, 100);
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (0, 0, 250, 100));
    EXPECT_EQ (row.getHeight(), 30);

    // Same size, but the row was hidden since: the page must stack again.
    row.showItemComponent (false);
    tabs.resized();
    EXPECT_EQ (row.getHeight(), 0);
}
