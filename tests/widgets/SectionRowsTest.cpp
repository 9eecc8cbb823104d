/*
 * Checks TitleSection and SeperatorSection as rows: the title label's layout, font and
 * justification, the row's total height when shown or hidden, and the separator's styles and
 * painted line. Each test builds a fresh component and reads back its bounds, its getters or a
 * snapshot image, so no state carries over between tests.
 */
#include "widgets/SeperatorSection.h"
#include "widgets/TitleSection.h"

#include <gtest/gtest.h>

TEST (TitleSection, InsetsItsTitleAndRequestsTheTitleTypeface)
{
    TitleSection title ("MIDI", false, false);
    title.setBounds (0, 0, 200, 30);
    // The label is inset 5 pixels on each side, so a 200 by 30 row gives the label x 5, y 5, width
    // 190 and height 20.
    EXPECT_EQ (title.getTitleLabel().getBounds(), juce::Rectangle<int> (5, 5, 190, 20));
    EXPECT_EQ (title.getTitleLabel().getFont().getTypefaceName(), "Avenir Next Demi Bold");
    EXPECT_FLOAT_EQ (title.getTitleLabel().getFont().getHeight(), 12.0f);
    EXPECT_FLOAT_EQ (title.getTitleLabel().getFont().getExtraKerningFactor(), 0.15f);
    EXPECT_EQ (title.getTitleLabel().getJustificationType(), juce::Justification::left);
    EXPECT_EQ (title.getTitleLabel().findColour (juce::Label::textColourId), juce::Colour (0xffc1c1c8));

    // The third constructor argument switches the label from left to centred justification, while
    // the second argument stays false in both rows.
    TitleSection centred ("LEARN", false, true);
    EXPECT_EQ (centred.getTitleLabel().getJustificationType(), juce::Justification::centred);

    // A 7 by 4 box is too small for a 5-pixel inset, and the label is expected at x 5, y 4 with
    // zero width and height rather than a negative size.
    title.setBounds (0, 0, 7, 4);
    EXPECT_EQ (title.getTitleLabel().getBounds(), juce::Rectangle<int> (5, 4, 0, 0));

    title.setTitle ("Other");
    EXPECT_EQ (title.getTitleLabel().getText(), "Other");
    EXPECT_EQ (title.getTotalHeight(), 30);
    // While shown, the row reports its 30-pixel height; once hidden, it reports 0, so a list
    // stacked by total height gives it no space.
    title.showItemComponent (false);
    EXPECT_EQ (title.getTotalHeight(), 0);
}

TEST (SeperatorSection, AppliesItsTwoStylesAndIgnoresOthers)
{
    SeperatorSection separator;
    EXPECT_EQ (separator.getPaddingWidth(), 65);
    EXPECT_EQ (separator.getStartColour(), juce::Colour (0xff9500ff));

    // Plain narrows the padding from the default 65 to 10 and uses the same colour at both ends of
    // the line.
    separator.setTyle (SeperatorSection::Plain);
    EXPECT_EQ (separator.getPaddingWidth(), 10);
    EXPECT_EQ (separator.getStartColour(), juce::Colour (0xff242428));
    EXPECT_EQ (separator.getEndColour(), juce::Colour (0xff242428));

    // The value 7 matches no style, so the settings from the last valid style stay in place and
    // the padding is still 10.
    separator.setTyle (static_cast<SeperatorSection::SeperatorStyle> (7));
    EXPECT_EQ (separator.getPaddingWidth(), 10);

    // A shown separator row is 10 pixels high.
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

    // In a 10-pixel-high row only row y 4 is painted, so the line is one pixel thick and rows 3
    // and 5 stay transparent.
    EXPECT_EQ (image.getPixelAt (50, 4), juce::Colour (0xff242428));
    EXPECT_EQ (image.getPixelAt (50, 3).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (50, 5).getAlpha(), 0);
    // With padding 10 on a 100-wide row, the line covers x 10 to 89, so pixel 9 and pixel 90 stay
    // clear.
    EXPECT_EQ (image.getPixelAt (9, 4).getAlpha(), 0) << "left padding";
    EXPECT_EQ (image.getPixelAt (90, 4).getAlpha(), 0) << "right padding";
    EXPECT_EQ (image.getPixelAt (10, 4).getAlpha(), 255);

    // With zero padding the line runs the full width, from x 0 to x 99.
    separator.setPaddingWidth (0);
    image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (image.getPixelAt (0, 4).getAlpha(), 255);
    EXPECT_EQ (image.getPixelAt (99, 4).getAlpha(), 255);

    separator.setPaddingWidth (60); // narrower than twice the padding
    image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);
    // With 60 pixels of padding on each side of a 100-wide row, the line's end would come before
    // its start, so no pixel of row 4 may be drawn.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ (image.getPixelAt (x, 4).getAlpha(), 0) << x;
}

TEST (SeperatorSection, RunsItsGradientFromVioletToPink)
{
    SeperatorSection separator;
    // With the default 65-pixel padding, a width of 330 puts the line's ends at x 65 and x 264.
    separator.setBounds (0, 0, 330, 10);
    auto image = separator.createComponentSnapshot (separator.getLocalBounds(), true, 1.0f);
    const auto left = image.getPixelAt (65, 4);
    const auto right = image.getPixelAt (264, 4);
    // Only the direction is checked here, with blue falling and red rising from left to right; the
    // exact colours are not compared.
    EXPECT_GT (left.getBlue(), right.getBlue());
    EXPECT_LT (left.getRed(), right.getRed());
    EXPECT_EQ (image.getPixelAt (64, 4).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (265, 4).getAlpha(), 0);
}
