/*
 * A LookAndFeel_V4 that changes only the tab bar drawing. The tab position is one value per
 * instance and is read while drawing, so tabs in different positions need separate instances or a
 * fresh setTabPosition before each draw.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Rounded tab buttons that flare out into the tab bar, with the accent underline below the tab in front. */
class RoundTabLookAndFeel : public juce::LookAndFeel_V4
{
public:
    enum Position
    {
        first = 0,
        middle = 1,
        last = 2
    };

    RoundTabLookAndFeel() = default;

    /* There is no range check: any value other than first or last draws as middle. */
    void setTabPosition (int position) noexcept { tabPosition = position; }
    int getTabPosition() const noexcept { return tabPosition; }

    int getTabButtonOverlap (int tabDepth) override;
    int getTabButtonBestWidth (juce::TabBarButton& button, int tabDepth) override;
    void drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool isMouseDown) override;
    void drawTabButtonText (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool isMouseDown) override;
    void drawTabAreaBehindFrontButton (juce::TabbedButtonBar& bar, juce::Graphics& g, int w, int h) override;
    void createTabButtonShape (juce::TabBarButton& button, juce::Path& p, bool isMouseOver, bool isMouseDown) override;
    void fillTabButtonShape (juce::TabBarButton& button,
                             juce::Graphics& g,
                             const juce::Path& path,
                             bool isMouseOver,
                             bool isMouseDown) override;

    /* Sets the flare size, the corner roundness, the tab overlap (twice this value) and the width
       added to each tab. */
    float cornerRadius = 7.0f;

private:
    int tabPosition = middle;
};
