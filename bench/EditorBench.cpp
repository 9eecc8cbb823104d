// Cost of the pad canvas: painting a full layout half with every LED preview at the main window's canvas size, and
// one move of an element through the canvas's gate on a full half.
#include "editor/ElementFactory.h"
#include "support/PadLayoutRig.h"

#include <benchmark/benchmark.h>

namespace
{
/** A full half at 1200 x 800: 48 grid elements and 4 keyboards. */
struct FullHalf
{
    FullHalf() { testsupport::fillShownHalf (rig, true); }

    testsupport::PadLayoutRig rig{1200, 800};
};

void paintFullHalf (benchmark::State& state)
{
    FullHalf half;
    juce::Image image (juce::Image::ARGB, 1200, 800, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        half.rig.pad.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (600, 400));
    }
    state.counters["elements"] = (double) half.rig.pad.getShownHalf().getNumChildren();
    state.counters["components"] = (double) half.rig.pad.getElements().size();
}
BENCHMARK (paintFullHalf)->Unit (benchmark::kMillisecond);

/** The same, with every element changed since the last paint (as after switching halves or a style edit on all). */
void paintFullHalfEveryElementChanged (benchmark::State& state)
{
    FullHalf half;
    juce::Image image (juce::Image::ARGB, 1200, 800, true);
    for (auto _ : state)
    {
        for (auto* element : half.rig.pad.getElements())
            element->repaint();
        juce::Graphics g (image);
        half.rig.pad.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (600, 400));
    }
}
BENCHMARK (paintFullHalfEveryElementChanged)->Unit (benchmark::kMillisecond);

void moveOnFullHalf (benchmark::State& state)
{
    FullHalf half;
    auto* element = half.rig.componentAt ({0, 0, 7, 2});
    // Make one unit of room beside it so that it has somewhere to go.
    element->trySetRectangleUnits ({0, 0, 6, 2});
    bool right = false;
    for (auto _ : state)
    {
        right = !right;
        if (!element->trySetRectangleUnits ({right ? 1 : 0, 0, 6, 2}))
            state.SkipWithError ("the move was refused");
        half.rig.closeUndoStep();
    }
}
BENCHMARK (moveOnFullHalf)->Unit (benchmark::kMicrosecond);

void refusedMoveOnFullHalf (benchmark::State& state)
{
    FullHalf half;
    auto* element = half.rig.componentAt ({0, 0, 7, 2});
    for (auto _ : state)
        benchmark::DoNotOptimize (element->trySetRectangleUnits ({3, 1, 7, 2}));
}
BENCHMARK (refusedMoveOnFullHalf)->Unit (benchmark::kMicrosecond);
/** What a palette drag asks on every mouse move: the largest key that fits at a corner of a busy half. */
void dropSizeSearchOnFullHalf (benchmark::State& state)
{
    FullHalf half;
    // Room for the search to find something: the top two rows of keyboards go.
    auto shown = half.rig.pad.getShownHalf();
    while (shown.getNumChildren() > 48)
        shown.removeChild (shown.getNumChildren() - 1, nullptr);
    juce::Rectangle<int> result;
    for (auto _ : state)
        benchmark::DoNotOptimize (
            ElementFactory::getLargestRectAtPoint (ElementType::Key, &half.rig.pad, {21, 20}, result));
    if (result != juce::Rectangle<int> (16, 16, 11, 8))
        state.SkipWithError ("unexpected drop size");
}
BENCHMARK (dropSizeSearchOnFullHalf)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
