/*
 * Tests ToggleButtonsBar, a row of toggle buttons above a page area, where each button is tied to
 * an ItemPanel. The buttons share the row's width inside a 5-pixel margin, and the page area sits
 * under a 30-pixel button row. Selecting a button makes its panel the only child of the page area
 * and fires onSelectionChanged. Total height is the button row plus the shown rows of the selected
 * page, or of the first page before anything is selected.
 */
#include "widgets/ToggleButtonsBar.h"
#include "widgets/CheckboxItem.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the panels and rows alive for the length of a test; rows is one flat list, so row r of
// page p is rows[p * rowsPerPage + r].
struct Pages
{
    explicit Pages (int count, int rowsPerPage = 2)
    {
        for (int p = 0; p < count; ++p)
        {
            auto* page = panels.add (new ItemPanel());
            for (int r = 0; r < rowsPerPage; ++r)
                page->addAndMakeVisible (rows.add (new CheckboxItem ("Row", nullptr, ItemComponent::Default)));
        }
    }

    juce::OwnedArray<CheckboxItem> rows;
    juce::OwnedArray<ItemPanel> panels;
};
} // namespace

TEST (ToggleButtonsBar, SplitsTheButtonRowEvenlyBetweenItsButtons)
{
    struct Case
    {
        int buttons, width;
    };
    // The button row is 250 - 2 * 5 = 240 pixels wide. 240 / 3 gives 80, and 240 / 7 rounds down
    // to 34, so seven buttons end at 243 and the 2 leftover pixels stay unused.
    for (const auto& c : {Case{3, 80}, Case{7, 34}})
    {
        Pages pages (c.buttons);
        ToggleButtonsBar bar;
        for (int i = 0; i < c.buttons; ++i)
            bar.addButton ("P" + juce::String (i), pages.panels[i]);
        bar.setBounds (0, 0, 250, 120);

        for (int i = 0; i < c.buttons; ++i)
            EXPECT_EQ (bar.getButton (i)->getBounds(), juce::Rectangle<int> (5 + i * c.width, 5, c.width, 20))
                << c.buttons << " buttons, button " << i;
        EXPECT_EQ (bar.getButton (c.buttons - 1)->getRight(), 5 + c.buttons * c.width);
        // Below the 30-pixel button row, the page area gets the remaining 120 - 30 = 90 pixels.
        EXPECT_EQ (bar.getPageContent().getBounds(), juce::Rectangle<int> (0, 30, 250, 90));
    }
}

TEST (ToggleButtonsBar, WithoutButtonsThePageAreaTakesEverything)
{
    ToggleButtonsBar bar;
    bar.setBounds (0, 0, 250, 120);
    EXPECT_EQ (bar.getPageContent().getBounds(), juce::Rectangle<int> (0, 0, 250, 120));
    EXPECT_EQ (bar.getTotalHeight(), 30);
}

TEST (ToggleButtonsBar, SelectingShowsOnePageAndCallsBack)
{
    Pages pages (3);
    ToggleButtonsBar bar;
    for (int i = 0; i < 3; ++i)
        bar.addButton ("P" + juce::String (i), pages.panels[i]);
    bar.setBounds (0, 0, 250, 120);

    int calls = 0;
    bar.onSelectionChanged = [&] { ++calls; };

    EXPECT_EQ (bar.getPageContent().getNumChildComponents(), 0) << "nothing shown before the owner selects";

    // Indices outside 0 to 2 are ignored and do not call back.
    bar.setSelectedButton (-1);
    bar.setSelectedButton (3);
    EXPECT_EQ (calls, 0);

    bar.setSelectedButton (1);
    EXPECT_EQ (calls, 1);
    EXPECT_EQ (bar.getSelectedIndex(), 1);
    ASSERT_EQ (bar.getPageContent().getNumChildComponents(), 1);
    EXPECT_EQ (bar.getPageContent().getChildComponent (0), pages.panels[1]);
    EXPECT_EQ (pages.panels[1]->getBounds(), juce::Rectangle<int> (0, 0, 250, 90));
    // rows[2] and rows[3] belong to panel 1 and stack at 30 pixels each.
    EXPECT_EQ (pages.rows[2]->getBounds(), juce::Rectangle<int> (0, 0, 250, 30));
    EXPECT_EQ (pages.rows[3]->getBounds(), juce::Rectangle<int> (0, 30, 250, 30));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (bar.getButton (i)->getToggleState(), i == 1);

    // A click on the selected button again keeps it on and calls back again.
    bar.buttonClicked (bar.getButton (1));
    EXPECT_EQ (calls, 2);
    EXPECT_TRUE (bar.getButton (1)->getToggleState());
    EXPECT_EQ (bar.getPageContent().getChildComponent (0), pages.panels[1]);

    bar.setSelectedButton (2);
    EXPECT_EQ (bar.getPageContent().getNumChildComponents(), 1);
    EXPECT_EQ (bar.getPageContent().getChildComponent (0), pages.panels[2]);
    EXPECT_EQ (pages.panels[1]->getParentComponent(), nullptr);
}

TEST (ToggleButtonsBar, CountsTheShownRowsOfTheSelectedPage)
{
    Pages pages (2, 4);
    ToggleButtonsBar bar;
    bar.addButton ("A", pages.panels[0]);
    bar.addButton ("B", pages.panels[1]);

    // 30 for the button row plus four 30-pixel rows; hiding one row takes its 30 away.
    EXPECT_EQ (bar.getTotalHeight(), 150) << "the first page counts before it is shown";
    pages.rows[1]->showItemComponent (false);
    EXPECT_EQ (bar.getTotalHeight(), 120);

    bar.setSelectedButton (1);
    EXPECT_EQ (bar.getTotalHeight(), 150);
}
