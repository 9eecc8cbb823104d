/*
 * Draws rounded top tabs whose outline depends on the single tabPosition of this look and feel.
 * The first tab has a straight left side and the last a straight right side, and each side that
 * meets a neighbour flares out into the bar with a concave curve. drawTabButton builds that
 * outline in active-area coordinates, shifts it into place, then draws a shadow, the fill and the
 * text. The text pass also adds a gradient underline to the front tab. An overlap of one corner
 * diameter lets neighbouring flares sit under each other.
 */
#include "appearance/RoundTabLookAndFeel.h"

int RoundTabLookAndFeel::getTabButtonOverlap (int)
{
    // Two radii, so with the default 7 neighbouring tabs overlap by 14 px, the horizontal span of
    // one flared side (concave curve plus corner).
    return (int) (2.0f * cornerRadius);
}

int RoundTabLookAndFeel::getTabButtonBestWidth (juce::TabBarButton& button, int)
{
    auto& bar = button.getTabbedButtonBar();
    // An integer share of the bar plus one radius: a 300 px bar with 3 tabs gives 100 + 7 = 107,
    // and a bar with no tabs divides by 1.
    return (int) ((float) (bar.getWidth() / juce::jmax (1, bar.getNumTabs())) + cornerRadius);
}

void RoundTabLookAndFeel::createTabButtonShape (juce::TabBarButton& button, juce::Path& p, bool, bool)
{
    p.clear();
    const auto area = button.getActiveArea();
    const auto w = (float) area.getWidth();
    const auto h = (float) area.getHeight();
    const auto r = cornerRadius;
    const auto halfPi = juce::MathConstants<float>::halfPi;

    if (button.getTabbedButtonBar().getOrientation() != juce::TabbedButtonBar::TabsAtTop)
    {
        // Not used by this program's panels: the plain trapezoid of the standard tabs.
        const auto overlap = (float) getTabButtonOverlap ((int) h);
        p.startNewSubPath (0.0f, h + 4.0f);
        p.lineTo (overlap * 0.5f, 0.0f);
        p.lineTo (w - overlap * 0.5f, 0.0f);
        p.lineTo (w, h + 4.0f);
        p.closeSubPath();
        return;
    }

    // JUCE arc angles run clockwise from twelve o'clock. With r = 7 and h = 30, flareLeft curves
    // concavely from (0, 30) to (7, 23), rises to (7, 7) and rounds over to (14, 0).
    auto flareLeft = [&]
    {
        p.startNewSubPath (0.0f, h);
        p.addCentredArc (0.0f, h - r, r, r, 0.0f, juce::MathConstants<float>::pi, halfPi);
        p.lineTo (r, r);
        p.addCentredArc (2.0f * r, r, r, r, 0.0f, -halfPi, 0.0f);
    };
    // Mirror of flareLeft: down the inset right side to (w − r, h − r), then a concave curve out
    // to the corner (w, h).
    auto flareRight = [&]
    {
        p.lineTo (w - r, h - r);
        p.addCentredArc (w, h - r, r, r, 0.0f, -halfPi, -juce::MathConstants<float>::pi);
    };

    // Any position other than first or last draws the middle shape, flared on both sides.
    if (tabPosition == first)
    {
        // The first tab runs straight up its left edge to a plain rounded corner centred at (r,
        // r).
        p.startNewSubPath (0.0f, h);
        p.lineTo (0.0f, r);
        p.addCentredArc (r, r, r, r, 0.0f, -halfPi, 0.0f);
        p.lineTo (w - 2.0f * r, 0.0f);
        p.addCentredArc (w - 2.0f * r, r, r, r, 0.0f, 0.0f, halfPi);
        flareRight();
    }
    else if (tabPosition == last)
    {
        // The last tab flares on the left and ends in a plain rounded corner and a straight right
        // edge.
        flareLeft();
        p.lineTo (w - r, 0.0f);
        p.addCentredArc (w - r, r, r, r, 0.0f, 0.0f, halfPi);
        p.lineTo (w, h);
    }
    else
    {
        flareLeft();
        p.lineTo (w - 2.0f * r, 0.0f);
        p.addCentredArc (w - 2.0f * r, r, r, r, 0.0f, 0.0f, halfPi);
        flareRight();
    }

    p.closeSubPath();
}

void RoundTabLookAndFeel::fillTabButtonShape (
    juce::TabBarButton& button, juce::Graphics& g, const juce::Path& path, bool, bool)
{
    auto colour = button.getTabBackgroundColour();
    // Tabs behind the front one are drawn at 90% of their alpha.
    if (!button.isFrontTab())
        colour = colour.withMultipliedAlpha (0.9f);
    g.setColour (colour);
    g.fillPath (path);
}

void RoundTabLookAndFeel::drawTabButton (juce::TabBarButton& button,
                                         juce::Graphics& g,
                                         bool isMouseOver,
                                         bool isMouseDown)
{
    const auto area = button.getActiveArea();
    juce::Path shape;
    createTabButtonShape (button, shape, isMouseOver, isMouseDown);
    // The outline is built from (0, 0), so it is moved to the active area's origin before drawing.
    shape.applyTransform (juce::AffineTransform::translation ((float) area.getX(), (float) area.getY()));

    // The shadow is drawn first so the fill covers it inside the outline and only the fringe
    // around it shows.
    juce::DropShadow (juce::Colours::black.withAlpha (0.5f), 2, {0, 1}).drawForPath (g, shape);
    fillTabButtonShape (button, g, shape, isMouseOver, isMouseDown);
    drawTabButtonText (button, g, isMouseOver, isMouseDown);
}

void RoundTabLookAndFeel::drawTabButtonText (juce::TabBarButton& button,
                                             juce::Graphics& g,
                                             bool isMouseOver,
                                             bool isMouseDown)
{
    const auto area = button.getTextArea().toFloat();
    const auto r = (int) cornerRadius;

    if (button.isFrontTab())
    {
        // The underline is the pixel row just above the button's bottom row. It is shortened by
        // one radius on each flared side and by 10 px at both ends, so it stays off the flares.
        auto line = button.getLocalBounds().withTrimmedBottom (1);
        line = line.removeFromBottom (1);
        if (tabPosition != last)
            line.removeFromRight (r);
        if (tabPosition != first)
            line.removeFromLeft (r);
        line = line.reduced (10, 0);
        // The gradient runs horizontally from the line's left end to its right end.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff9500ff),
                                                 (float) line.getX(),
                                                 0.0f,
                                                 juce::Colour (0xffff21a6),
                                                 (float) line.getRight(),
                                                 0.0f,
                                                 false));
        g.fillRect (line);
    }

    // Text defaults to a contrast of the tab colour. A front-text colour set on the button or on
    // this look and feel wins for the front tab; otherwise a tab-text colour set on either is
    // used.
    auto colour = button.getTabBackgroundColour().contrasting();
    if (button.isFrontTab() && (button.isColourSpecified (juce::TabbedButtonBar::frontTextColourId) ||
                                isColourSpecified (juce::TabbedButtonBar::frontTextColourId)))
        colour = findColour (juce::TabbedButtonBar::frontTextColourId);
    else if (button.isColourSpecified (juce::TabbedButtonBar::tabTextColourId) ||
             isColourSpecified (juce::TabbedButtonBar::tabTextColourId))
        colour = findColour (juce::TabbedButtonBar::tabTextColourId);

    // Full alpha when hovered or pressed, 0.8 when idle and 0.3 when disabled.
    const auto alpha = button.isEnabled() ? ((isMouseOver || isMouseDown) ? 1.0f : 0.8f) : 0.3f;
    g.setColour (colour.withMultipliedAlpha (alpha));

    juce::Font font ("Avenir Next Demi Bold", 12.0f, juce::Font::plain);
    font.setExtraKerningFactor (0.15f);
    g.setFont (font);

    auto textArea = area;
    juce::AffineTransform t;
    switch (button.getTabbedButtonBar().getOrientation())
    {
        case juce::TabbedButtonBar::TabsAtLeft:
            // Side tabs turn the text a quarter turn about the text area's centre.
            t = t.rotated (-juce::MathConstants<float>::halfPi, area.getCentreX(), area.getCentreY());
            break;
        case juce::TabbedButtonBar::TabsAtRight:
            t = t.rotated (juce::MathConstants<float>::halfPi, area.getCentreX(), area.getCentreY());
            break;
        default:
            break;
    }

    const auto depth = button.getTabbedButtonBar().getThickness();
    g.addTransform (t);
    // Up to one text line per 12 px of bar thickness and at least one, so a 30 px bar allows 2.
    g.drawFittedText (button.getButtonText().trim(),
                      textArea.getSmallestIntegerContainer(),
                      juce::Justification::centred,
                      juce::jmax (1, depth / 12));
}

void RoundTabLookAndFeel::drawTabAreaBehindFrontButton (juce::TabbedButtonBar& bar, juce::Graphics& g, int w, int h)
{
    // A shadow strip covers the 15% of the bar at the edge facing the tabbed content and fades
    // away from that edge, with alpha 0.08 when enabled and 0.04 when disabled.
    const auto shadow = juce::Colours::black.withAlpha (bar.isEnabled() ? 0.08f : 0.04f);
    juce::Rectangle<int> strip;
    juce::ColourGradient gradient;

    switch (bar.getOrientation())
    {
        case juce::TabbedButtonBar::TabsAtLeft:
            strip = {(int) (0.85f * (float) w), 0, w - (int) (0.85f * (float) w), h};
            gradient = {shadow, (float) w, 0.0f, juce::Colours::transparentBlack, 0.85f * (float) w, 0.0f, false};
            break;
        case juce::TabbedButtonBar::TabsAtRight:
            strip = {0, 0, (int) (0.15f * (float) w), h};
            gradient = {shadow, 0.0f, 0.0f, juce::Colours::transparentBlack, 0.15f * (float) w, 0.0f, false};
            break;
        case juce::TabbedButtonBar::TabsAtBottom:
            strip = {0, 0, w, (int) (0.15f * (float) h)};
            gradient = {shadow, 0.0f, 0.0f, juce::Colours::transparentBlack, 0.0f, 0.15f * (float) h, false};
            break;
        case juce::TabbedButtonBar::TabsAtTop:
        default:
            // For a 30 px top bar the strip covers rows 25 to 29 (0.85 × 30 = 25.5, truncated),
            // the gradient runs from y 30 up to 25.5, and the fill grows the strip by 2 px on
            // every side.
            strip = {0, (int) (0.85f * (float) h), w, h - (int) (0.85f * (float) h)};
            gradient = {shadow, 0.0f, (float) h, juce::Colours::transparentBlack, 0.0f, 0.85f * (float) h, false};
            break;
    }

    g.setGradientFill (gradient);
    g.fillRect (strip.expanded (2));
}
