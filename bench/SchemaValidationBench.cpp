// Validation of a full layout: 48 grid elements and 4 keyboards in each half, as a tree built in memory (values held
// as integers) and as a tree read back from its XML text (values held as text, as after opening a file).

#include "model/LayoutSchema.h"

// The shared test factory builds the layouts; it is compiled into this program directly.
#include "support/LayoutTreeFactory.h"

#include <benchmark/benchmark.h>

namespace
{
int countNodes (const juce::ValueTree& node)
{
    int count = 1;
    for (const auto& child : node)
        count += countNodes (child);
    return count;
}

void validateFullLayout (benchmark::State& state, bool asText)
{
    auto root = testsupport::makeFullRootTree();
    if (asText)
        root = testsupport::roundTripThroughXml (root);

    if (!RuviZentLayoutInterface::checkTreeValid (root))
    {
        state.SkipWithError ("the full layout does not validate");
        return;
    }

    for (auto _ : state)
        benchmark::DoNotOptimize (RuviZentLayoutInterface::checkTreeValid (root));

    state.counters["nodes"] = countNodes (root);
}

void BM_ValidateFullLayout (benchmark::State& state)
{
    validateFullLayout (state, false);
}

void BM_ValidateFullLayoutFromXmlText (benchmark::State& state)
{
    validateFullLayout (state, true);
}
} // namespace

BENCHMARK (BM_ValidateFullLayout)->Unit (benchmark::kMicrosecond)->Repetitions (10)->ReportAggregatesOnly (true);
BENCHMARK (BM_ValidateFullLayoutFromXmlText)
    ->Unit (benchmark::kMicrosecond)
    ->Repetitions (10)
    ->ReportAggregatesOnly (true);

BENCHMARK_MAIN();
