// What a user feels while picking a colour: a hue pick recomputes the ring and triangle pictures on the next paint,
// a pick in the triangle only moves a marker. Both measured as pick plus repaint of the picker at typical sizes.
#include "appearance/ColorSelectorZent.h"
#include "appearance/ColourSpaceView.h"

#include <benchmark/benchmark.h>

namespace
{
struct Gui
{
    juce::ScopedJuceInitialiser_GUI init;
};

void paintOnce (juce::Component& c, juce::Image& canvas)
{
    juce::Graphics g (canvas);
    c.paintEntireComponent (g, true);
}

void pickAndPaint (benchmark::State& state, bool onTheRing)
{
    static Gui gui;
    ColorSelectorZent picker;
    const auto side = (int) state.range (0);
    picker.setSize (side, side + 38);
    juce::Image canvas (juce::Image::ARGB, side, side + 38, true);
    paintOnce (picker, canvas);

    auto& view = picker.getSelector().getColourSpaceView();
    const auto centre = view.getCentre();
    const auto ringRadius = (view.getInnerRadius() + view.getOuterRadius()) * 0.5f;
    int step = 0;

    for (auto _ : state)
    {
        auto& selector = picker.getSelector();
        ++step;
        if (onTheRing)
            selector.setHue (ColourSpaceView::hueAt (std::sin ((float) step), -std::cos ((float) step)));
        else
            selector.setSV (0.5f + 0.4f * std::sin ((float) step), 0.5f + 0.4f * std::cos ((float) step));
        paintOnce (picker, canvas);
    }

    state.SetLabel (
        (juce::String (side) + " px, ring radius " + juce::String (ringRadius, 1) + " at " + centre.toString())
            .toStdString());
}

void HuePickAndRepaint (benchmark::State& state)
{
    pickAndPaint (state, true);
}

void TrianglePickAndRepaint (benchmark::State& state)
{
    pickAndPaint (state, false);
}
} // namespace

BENCHMARK (HuePickAndRepaint)->Arg (200)->Arg (300)->Unit (benchmark::kMillisecond);
BENCHMARK (TrianglePickAndRepaint)->Arg (200)->Arg (300)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
