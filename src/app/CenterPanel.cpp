#include "app/CenterPanel.h"

#include "editor/PadLayout.h"

namespace
{
// The pad is 42 units wide and 24 high.
constexpr float heightPerWidth = 0.5714286f;
constexpr double widthPerHeight = 42.0 / 24.0;
} // namespace

CenterPanel::CenterPanel (SideInfoPanel& sideInfoPanel)
    : padLayout (std::make_unique<PadLayout> (sideInfoPanel))
{
    addAndMakeVisible (*padLayout);
}

CenterPanel::~CenterPanel() = default;

juce::Rectangle<int> CenterPanel::canvasBounds (int width, int height)
{
    width = juce::jmax (0, width);
    height = juce::jmax (0, height);

    // A window wider than the pad's proportion would push the canvas's lowest rows out of sight: the height
    // limits the width there.
    const auto fittingWidth = juce::jmin (width, (int) (height * widthPerHeight));
    const auto canvasHeight = juce::jmin (height, (int) ((float) fittingWidth * heightPerWidth));
    return {(width - fittingWidth) / 2, 0, fittingWidth, canvasHeight};
}

void CenterPanel::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void CenterPanel::resized()
{
    padLayout->setBounds (canvasBounds (getWidth(), getHeight()));
}
