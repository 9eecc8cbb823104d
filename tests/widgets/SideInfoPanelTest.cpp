/*
 * Tests SideInfoPanel, which stacks a title, a separator and a text label from the top down and
 * cuts each part to whatever height is left. It also checks the label's fixed font settings, the
 * text round trip and the painted rounded background.
 */
#include "widgets/SideInfoPanel.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

TEST (SideInfoPanel, StacksTitleSeparatorAndTextAndCutsThemToTheHeight)
{
    struct Case
    {
        int height;
        int title, separator, text;
    };
    // Trace: at height 200 the title takes 30, the separator 10 and the text the remaining 160. At
    // 35 the separator gets only the 5 left and the text 0, and at 20 the title itself is cut to
    // 20.
    for (const auto& c : {Case{200, 30, 10, 160}, Case{35, 30, 5, 0}, Case{20, 20, 0, 0}})
    {
        SideInfoPanel panel;
        panel.setBounds (0, 0, 180, c.height);
        // Each part spans the full width with no inset.
        EXPECT_EQ (panel.getTitleSection().getBounds(), juce::Rectangle<int> (0, 0, 180, c.title)) << c.height;
        EXPECT_EQ (panel.getSeparator().getBounds(), juce::Rectangle<int> (0, c.title, 180, c.separator)) << c.height;
        EXPECT_EQ (panel.getTextLabel().getBounds(), juce::Rectangle<int> (0, c.title + c.separator, 180, c.text))
            << c.height;
    }
}

TEST (SideInfoPanel, ShowsTextAsGivenInItsOwnTypeface)
{
    SideInfoPanel panel;
    auto& label = panel.getTextLabel();
    EXPECT_EQ (panel.getTitleSection().getTitleLabel().getText(), "LEARN");
    EXPECT_EQ (label.getFont().getTypefaceName(), "Avenir");
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 15.0f);
    EXPECT_EQ (label.getJustificationType(), juce::Justification::topLeft);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xffc4c4c4));
    EXPECT_FALSE (label.isEditable());
    // The separator keeps the default padding of 65 and is never switched to Plain.
    EXPECT_EQ (panel.getSeparator().getPaddingWidth(), 65) << "the gradient look";
    EXPECT_TRUE (panel.getText().isEmpty());

    panel.setText ("Line one\nLine two");
    EXPECT_EQ (panel.getText(), "Line one\nLine two");
    // Setting an empty string clears the text again.
    panel.setText ({});
    EXPECT_TRUE (panel.getText().isEmpty());
}

TEST (SideInfoPanel, PaintsARoundedDarkPanelWithTextFromTheTopLeft)
{
    SideInfoPanel panel;
    panel.setBounds (0, 0, 220, 160);
    panel.setText ("Drag an element from the palette\nonto the pad surface.");
    auto image = testsupport::saveSnapshot (panel, "SideInfoPanel");

    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";
    // Near the bottom right, away from the text and the corner, only the background colour shows.
    EXPECT_EQ (image.getPixelAt (200, 150), juce::Colour (SideInfoPanel::backgroundColour));

    // Text starts at the label's top left: some pixel of the first line differs from the background.
    bool textFound = false;
    // Rows 40 to 59 lie at the top of the label, just below the 30-pixel title and the 10-pixel
    // separator.
    for (int y = 40; y < 60 && !textFound; ++y)
        for (int x = 0; x < 60 && !textFound; ++x)
            textFound = image.getPixelAt (x, y) != juce::Colour (SideInfoPanel::backgroundColour);
    EXPECT_TRUE (textFound);
}
