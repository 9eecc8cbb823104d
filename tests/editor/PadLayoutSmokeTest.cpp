/*
 * Checks that dropping a key at pixel (10, 10) on an 840 x 480 pad creates one selected element;
 * the expected bounds imply 20 pixels per unit, with unit y counted up from the bottom.
 */
#include "editor/PadLayout.h"
#include "support/FakeNativeDialogs.h"

#include <gtest/gtest.h>

TEST (PadLayoutSmoke, DropsAKeyAndSelectsIt)
{
    testsupport::FakeNativeDialogs dialogs;
    SideInfoPanel panel;
    PadLayout pad (panel);
    pad.setSize (840, 480);
    ASSERT_TRUE (pad.createElementAtLocation ({10, 10}, ElementType::Key));
    ASSERT_EQ (pad.getElements().size(), 1);
    EXPECT_EQ (pad.getElements()[0]->getRectangleUnits(), juce::Rectangle<int> (5, 5, 11, 11));
    EXPECT_EQ (pad.getElements()[0]->getBounds(), juce::Rectangle<int> (100, 160, 220, 220));
    EXPECT_EQ (pad.getSelection().size(), 1);
}
