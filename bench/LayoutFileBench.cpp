// Opening and saving a full layout file: 48 grid elements and 4 keyboards in each half.

#include "model/LayoutInterface.h"
#include "model/LayoutManager.h"
#include "model/LayoutUtils.h"
#include "model/RuviZentLayoutInterface.h"
#include "platform/SilentNativeDialogs.h"
#include "support/LayoutTreeFactory.h"

#include <benchmark/benchmark.h>

namespace
{

// Creates a fresh, uniquely named folder in the temp directory and deletes it with its contents on
// destruction, so each benchmark writes into its own empty folder.
struct ScratchFolder
{
    ScratchFolder()
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getNonexistentChildFile ("LayoutFileBench", {}, false);
        folder.createDirectory();
    }
    ~ScratchFolder() { folder.deleteRecursively(); }

    std::string pathOf (const char* name) const { return folder.getChildFile (name).getFullPathName().toStdString(); }

    juce::File folder;
};

// Accepts only a tree that validates and has no room left for another grid element or keyboard in
// the halves queried. This way every benchmark measures a truly full layout and skips otherwise.
bool prepare (benchmark::State& state, LayoutManager& manager)
{
    if (!RuviZentLayoutInterface::checkTreeValid (manager.getRootTree()) ||
        manager.getNumGridElementAvailable (false) != 0 || manager.getNumKeyboardsAvailable (true) != 0)
    {
        state.SkipWithError ("the full layout is not a valid full layout");
        return false;
    }

    return true;
}
} // namespace

static void BM_OpenFullLayoutFile (benchmark::State& state)
{
    SilentNativeDialogs dialogs;
    // For the scope of the benchmark, dialogs raised by load or save go to the silent object. Its
    // messageBoxes count is checked at the end.
    const NativeDialogs::ScopedOverride silence (dialogs);
    const ScratchFolder scratch;
    LayoutManager manager (testsupport::makeFullRootTree());

    if (!prepare (state, manager))
        return;

    const auto path = scratch.pathOf ("Full Layout.rvl");
    // The file is saved once, outside the timed loop. Its size on disk is reported as the "bytes"
    // counter.
    manager.saveLayout (path);
    state.counters["bytes"] = static_cast<double> (juce::File (path).getSize());

    for (auto _ : state)
        benchmark::DoNotOptimize (manager.loadLayout (path));

    // After the repeated loads there must have been no message box, and the other half must also
    // have no grid element budget left, showing the loaded layout is still full.
    if (dialogs.messageBoxes != 0 || manager.getNumGridElementAvailable (true) != 0)
        state.SkipWithError ("the saved layout did not open again");
}
BENCHMARK (BM_OpenFullLayoutFile)->Unit (benchmark::kMillisecond);

static void BM_SaveFullLayoutFile (benchmark::State& state)
{
    SilentNativeDialogs dialogs;
    const NativeDialogs::ScopedOverride silence (dialogs);
    const ScratchFolder scratch;
    LayoutManager manager (testsupport::makeFullRootTree());

    if (!prepare (state, manager))
        return;

    const auto path = scratch.pathOf ("Full Layout.rvl");

    // Every iteration overwrites the same file.
    for (auto _ : state)
        benchmark::DoNotOptimize (manager.saveLayout (path));
}
BENCHMARK (BM_SaveFullLayoutFile)->Unit (benchmark::kMillisecond);

static void BM_ElementBudgetOfFullLayout (benchmark::State& state)
{
    LayoutManager manager (testsupport::makeFullRootTree());

    if (!prepare (state, manager))
        return;

    // Only the budget query is timed; the manager is built and checked before the loop.
    for (auto _ : state)
        benchmark::DoNotOptimize (manager.getNumGridElementAvailable (false));
}
BENCHMARK (BM_ElementBudgetOfFullLayout)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
