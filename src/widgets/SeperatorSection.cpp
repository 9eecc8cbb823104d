/*
 * Paints a thin separator line whose padding and two gradient colours come from a small style
 * table, one entry per style.
 */
#include "SeperatorSection.h"

namespace
{
struct StyleLook
{
    int padding;
    juce::uint32 start;
    juce::uint32 end;
};

// Indexed by SeperatorSection::SeperatorStyle.
constexpr StyleLook styleLooks[] = {
    {65, 0xff9500ff, 0xffff21a6},
    {10, 0xff242428, 0xff242428},
};
} // namespace

SeperatorSection::SeperatorSection() = default;

void SeperatorSection::setTyle (SeperatorStyle style)
{
    const auto index = static_cast<int> (style);
    if (index < 0 || index >= static_cast<int> (std::size (styleLooks)))
        return;

    paddingWidth = styleLooks[index].padding;
    startColour = juce::Colour (styleLooks[index].start);
    endColour = juce::Colour (styleLooks[index].end);
}

void SeperatorSection::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto p = paddingWidth;
    const auto left = juce::jmin (p, w);
    // Only the left inset is clamped to the width: width 300 with padding 65 gives a 170-pixel
    // line starting at 65, while width 100 gives none and nothing is drawn.
    const auto width = juce::jmax (0, w - juce::jmin (p, w) - p);

    if (width <= 0)
        return;

    // The gradient runs exactly from the line's first pixel to its last, so a line of any width
    // shows both end colours.
    g.setGradientFill (juce::ColourGradient (
        startColour, static_cast<float> (left), 0.0f, endColour, static_cast<float> (left + width), 0.0f, false));
    g.drawRect (left, (h - 1) / 2, width, 1, 1);
}
