/*
 * Tests the palette of element buttons: that a button exists for each element type and label, that
 * two of them are never placed in the view, and that the ten shown ones sit in a two-column grid
 * of 80-pixel buttons inside a viewport that only scrolls vertically. The layout is checked at the
 * size the editor screen gives the panel, 230 x 454, and scrolling by shrinking the panel below
 * its content height. A snapshot checks the rounded corner and the panel colour.
 */
#include "app/ComposePanel.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

TEST (ComposePanel, BuildsEveryKindAndShowsTenInGridOrder)
{
    SideInfoPanel help;
    ComposePanel panel (help);

    struct Built
    {
        const char* label;
        int type;
    };
    // Twelve buttons are built; each expected number is the int value of the button's element
    // type.
    for (const auto& b : {Built{"Key", 2},
                          Built{"Keygrid", 3},
                          Built{"Keyboard", 4},
                          Built{"Drumpad", 5},
                          Built{"Button", 6},
                          Built{"Button CC", 7},
                          Built{"Button PC", 8},
                          Built{"Fader 1D", 0},
                          Built{"Fader 2D", 1},
                          Built{"LivePad", 9},
                          Built{"Sequencer", 10},
                          Built{"API zone", 11}})
    {
        auto* button = panel.findButton (b.label);
        ASSERT_NE (button, nullptr) << b.label;
        EXPECT_EQ ((int) button->getElementType(), b.type) << b.label;
        EXPECT_EQ (button->getName(), b.label);
        EXPECT_EQ (button->getLabel().getText(), b.label);
    }
    // These two are built but have no parent, so they never appear in the palette.
    EXPECT_EQ (panel.findButton ("Button CC")->getParentComponent(), nullptr);
    EXPECT_EQ (panel.findButton ("Button PC")->getParentComponent(), nullptr);

    struct Shown
    {
        const char* label;
        int type;
    };
    // The shown order differs from the build order: the faders, LivePad and Sequencer come before
    // Button.
    const Shown shown[] = {
        {"Key", 2},
        {"Keygrid", 3},
        {"Keyboard", 4},
        {"Drumpad", 5},
        {"Fader 1D", 0},
        {"Fader 2D", 1},
        {"LivePad", 9},
        {"Sequencer", 10},
        {"Button", 6},
        {"API zone", 11},
    };
    const auto& buttons = panel.getShownButtons();
    ASSERT_EQ (buttons.size(), 10);

    panel.setBounds (10, 50, 230, 454);
    EXPECT_EQ (panel.getTitle().getBounds(), juce::Rectangle<int> (0, 0, 230, 30));
    EXPECT_EQ (panel.getSeparator().getBounds(), juce::Rectangle<int> (0, 30, 230, 10));
    EXPECT_EQ (panel.getViewport().getBounds(), juce::Rectangle<int> (0, 40, 230, 414));
    // The content is 5 rows of 80 = 400 high, inside a viewport of 454 - 40 = 414 below the title
    // and separator.
    EXPECT_EQ (panel.getContent().getBounds(), juce::Rectangle<int> (0, 0, 230, 400));
    EXPECT_EQ (panel.getTitle().getTitleLabel().getText(), "COMPOSE");

    for (int i = 0; i < buttons.size(); ++i)
    {
        auto* button = buttons[i];
        EXPECT_EQ (button->getLabelText(), shown[i].label) << i;
        EXPECT_EQ ((int) button->getElementType(), shown[i].type) << i;
        EXPECT_EQ (button->getParentComponent(), &panel.getContent()) << i;
        EXPECT_NE (button->getNormalImage(), nullptr) << i;

        // 80 x 80, centred in its cell of a 2 x 5 grid.
        EXPECT_EQ (button->getWidth(), 80) << i;
        EXPECT_EQ (button->getHeight(), 80) << i;
        // Each column is 230 / 2 = 115 wide and each row 80 high; for i = 3 that is column 1, row
        // 1, centre (172, 120), with 1.5 px allowed for rounding when centring.
        const auto cellCentre = juce::Point<int> ((i % 2) * 115 + 57, (i / 2) * 80 + 40);
        EXPECT_LE (button->getBounds().getCentre().getDistanceFrom (cellCentre), 1.5f) << i;
        // The label fills the lowest 20 px of each 80 px button.
        EXPECT_EQ (button->getLabel().getBounds(), juce::Rectangle<int> (0, 60, 80, 20)) << i;
    }

    auto image = testsupport::saveSnapshot (panel, "ComposePanel");
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";
    EXPECT_EQ (image.getPixelAt (5, 445), juce::Colour (ComposePanel::panelColour));
}

TEST (ComposePanel, ScrollsOnlyVerticallyAndKeepsItsPlaceOnResize)
{
    SideInfoPanel help;
    ComposePanel panel (help);
    auto& viewport = panel.getViewport();

    panel.setBounds (0, 0, 230, 454);
    EXPECT_FALSE (viewport.getVerticalScrollBar().isVisible());

    // Title and separator take 40 px and the rows 400, so 440 fit; at 300 the viewport is 260 high
    // and needs the scroll bar.
    panel.setBounds (0, 0, 230, 300); // lower than 440: the rows no longer fit
    EXPECT_TRUE (viewport.getVerticalScrollBar().isVisible());
    EXPECT_FALSE (viewport.getHorizontalScrollBar().isVisible());
    EXPECT_EQ (panel.getContent().getWidth(), viewport.getMaximumVisibleWidth());
    EXPECT_EQ (viewport.getScrollBarThickness(), 4);

    // The sideways part of the requested position is dropped while the vertical part is kept.
    viewport.setViewPosition (40, 60);
    EXPECT_EQ (viewport.getViewPosition(), juce::Point<int> (0, 60)) << "never sideways";

    // A resize keeps the view's vertical position of 60.
    panel.setBounds (0, 0, 230, 320);
    EXPECT_EQ (viewport.getViewPosition(), juce::Point<int> (0, 60));
}
