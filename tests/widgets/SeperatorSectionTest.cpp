/*
 * Tests SeperatorSection alone: how switching style changes its padding and colours, the
 * single-pixel line it draws inside the padding, and the direction of its default gradient. Every
 * check reads back a getter or a pixel from a component snapshot.
 */
#include "widgets/SeperatorSection.h"

#include <gtest/gtest.h>

TEST (SeperatorSection, AppliesItsTwoStylesAndIgnoresOthers)
{
    SeperatorSection separator;
    EXPECT_EQ (separator.getPaddingWidth(), 65);
    EXPECT_EQ (separator.getStartColour(), juce::Colour (0xff9500ff));

    // Plain sets the padding to 10 and makes the start and end colours equal, down from the
    // default padding of 65.
    separator.setTyle (SeperatorSection::Plain);
    EXPECT_EQ (separator.getPaddingWidth(), 10);
    EXPECT_EQ (separator.getStartColour(), juce::Colour (0xff242428));
    EXPECT_EQ (separator.getEndColour(), juce::Colour (0xff242428));

    // The value 7 matches no style, so setTyle leaves the Plain settings untouched.
    separator.setTyle (static_cast<SeperatorSection::SeperatorStyle> (7));
    EXPECT_EQ (separator.getPaddingWidth(), 10);

    EXPECT_EQ (separator.getTotalHeight(), 10);
    separator.showItemComponent (false);
    EXPECT_EQ (separator.getTotalHeight(), 0);
}

TEST (SeperatorSection, PaintsOneLineInsideItsPadding)
{
    SeperatorSection separator;
    separator.setTyle (SeperatorSection::Plain);
    separator.setBounds (0, 0, 100, 10);
    auto image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);

    // Only the middle row, y 4 of a 10-pixel height, carries the line.
    EXPECT_EQ (image.getPixelAt (50, 4), juce::Colour (0xff242428));
    EXPECT_EQ (image.getPixelAt (50, 3).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (50, 5).getAlpha(), 0);
    // With padding 10 and width 100, the line spans x 10 to x 89.
    EXPECT_EQ (image.getPixelAt (9, 4).getAlpha(), 0) << "left padding";
    EXPECT_EQ (image.getPixelAt (90, 4).getAlpha(), 0) << "right padding";
    EXPECT_EQ (image.getPixelAt (10, 4).getAlpha(), 255);

    separator.setPaddingWidth (0);
    image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (image.getPixelAt (0, 4).getAlpha(), 255);
    EXPECT_EQ (image.getPixelAt (99, 4).getAlpha(), 255);

    separator.setPaddingWidth (60); // narrower than twice the padding
    image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);
    // At 60 pixels of padding per side the line would end before it starts, so every x in row 4
    // must stay unpainted.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ (image.getPixelAt (x, 4).getAlpha(), 0) << x;
}

TEST (SeperatorSection, RunsItsGradientFromVioletToPink)
{
    SeperatorSection separator;
    separator.setBounds (0, 0, 330, 10);
    auto image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);
    // A width of 330 with the default padding of 65 puts the line's ends at x 65 and x 264, and
    // the neighbouring pixels 64 and 265 stay clear.
    const auto left = image.getPixelAt (65, 4);
    const auto right = image.getPixelAt (264, 4);
    EXPECT_GT (left.getBlue(), right.getBlue());
    EXPECT_LT (left.getRed(), right.getRed());
    EXPECT_EQ (image.getPixelAt (64, 4).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (265, 4).getAlpha(), 0);
}
