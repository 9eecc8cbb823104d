/*
 * Checks the TitleSection title label: it sits inside a 5-pixel margin, uses a fixed title font
 * and colour, and is centred when the third constructor flag is true. The reported total height is
 * 30 while the item is shown and 0 once it is hidden.
 */
#include "widgets/TitleSection.h"

#include <gtest/gtest.h>

TEST (TitleSection, InsetsItsTitleAndRequestsTheTitleTypeface)
{
    TitleSection title ("MIDI", false, false);
    title.setBounds (0, 0, 200, 30);
    EXPECT_EQ (title.getTitleLabel().getBounds(), juce::Rectangle<int> (5, 5, 190, 20));
    EXPECT_EQ (title.getTitleLabel().getFont().getTypefaceName(), "Avenir Next Demi Bold");
    EXPECT_FLOAT_EQ (title.getTitleLabel().getFont().getHeight(), 12.0f);
    EXPECT_FLOAT_EQ (title.getTitleLabel().getFont().getExtraKerningFactor(), 0.15f);
    EXPECT_EQ (title.getTitleLabel().getJustificationType(), juce::Justification::left);
    EXPECT_EQ (title.getTitleLabel().findColour (juce::Label::textColourId), juce::Colour (0xffc1c1c8));

    TitleSection centred ("LEARN", false, true);
    EXPECT_EQ (centred.getTitleLabel().getJustificationType(), juce::Justification::centred);

    // A 7 by 4 box is smaller than the margins, so the label's width and height shrink to zero
    // instead of going negative, and its top edge stops at y 4.
    title.setBounds (0, 0, 7, 4);
    EXPECT_EQ (title.getTitleLabel().getBounds(), juce::Rectangle<int> (5, 4, 0, 0));

    title.setTitle ("Other");
    EXPECT_EQ (title.getTitleLabel().getText(), "Other");
    EXPECT_EQ (title.getTotalHeight(), 30);
    title.showItemComponent (false);
    EXPECT_EQ (title.getTotalHeight(), 0);
}
