// Converting a full layout (48 grid elements and 4 keyboards in each half) between its tree and its packed record.
// Live mode converts the whole layout every 150 ms and every element added converts it twice: tree -> record
// should stay well under a millisecond.

#include "model/LayoutSchema.h"

// The shared test factory builds the layout; it is compiled into this program directly.
#include "support/LayoutTreeFactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void treeToRecord (benchmark::State& state, bool asText)
{
    auto layout = testsupport::getLayoutNode (testsupport::makeFullRootTree());
    if (asText)
        layout = testsupport::roundTripThroughXml (layout);

    auto record = std::make_unique<Layout>();
    for (auto _ : state)
    {
        *record = packed::filled<Layout>();
        LayoutInterface::createDataStruct (layout, *record);
        benchmark::DoNotOptimize (record.get());
    }

    if (record->getNumGridElements (Layout::Half::Main) != 48 || record->getNumKeyboards (Layout::Half::Alt) != 4)
        state.SkipWithError ("the full layout did not pack 48 elements and 4 keyboards per half");
}

void recordToTree (benchmark::State& state)
{
    auto record = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (testsupport::getLayoutNode (testsupport::makeFullRootTree()), *record);

    for (auto _ : state)
    {
        auto tree = LayoutInterface::createTreeFromDataStruct (*record);
        benchmark::DoNotOptimize (tree);
    }
}
} // namespace

BENCHMARK_CAPTURE (treeToRecord, integers, false)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (treeToRecord, textFromFile, true)->Unit (benchmark::kMicrosecond);
BENCHMARK (recordToTree)->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
