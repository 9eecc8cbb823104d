// Opening and saving a full layout file: 48 grid elements and 4 keyboards in each half.

#include "model/LayoutInterface.h"
#include "model/LayoutManager.h"
#include "model/LayoutUtils.h"
#include "model/RuviZentLayoutInterface.h"
#include "platform/NativeDialogs.h"

#include <benchmark/benchmark.h>

namespace
{
/** Counts boxes instead of showing them: a benchmark has no one to close them. */
class SilentDialogs : public NativeDialogs
{
public:
    void showMessageBox (const juce::String&, const juce::String&) override { ++messageBoxes; }
    bool askOkCancel (const juce::String&, const juce::String&) override { return false; }
    juce::File chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&) override { return {}; }
    juce::File chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, bool) override
    {
        return {};
    }

    int messageBoxes = 0;
};

/** A layout with every place of both halves taken, the element types and keyboard kinds in turn. */
juce::ValueTree makeFullLayout()
{
    static constexpr GridElement::Type elementTypes[] = {
        GridElement::Type::Key,
        GridElement::Type::ButtonNote,
        GridElement::Type::ButtonControlChange,
        GridElement::Type::ButtonProgramChange,
        GridElement::Type::Fader1D,
        GridElement::Type::Fader2D,
        GridElement::Type::AbletonLaunchPad,
        GridElement::Type::APIZone,
    };

    auto record = LayoutInterface::createEmptyLayout();

    for (const auto half : {Layout::Half::Main, Layout::Half::Alt})
    {
        record.setNumGridElements (half, Layout::maxGridElements);
        record.setNumKeyboards (half, Layout::maxKeyboards);

        for (int j = 0; j < Layout::maxGridElements; ++j)
        {
            auto& element = record.getGridElements (half)[j];
            element = packed::filled<GridElement> (0);
            element.setType (elementTypes[j % 8]);
            element.getGeometry() = LayoutUtils::rectToGeometry ({j % 42, (j / 42) * 2, 1, 1});
        }

        for (int k = 0; k < Layout::maxKeyboards; ++k)
        {
            auto& keyboard = record.getKeyboards (half)[k];
            keyboard = packed::filled<Keyboard> (0);
            keyboard.setType (static_cast<Keyboard::Type> (k));
            keyboard.getGeometry() = LayoutUtils::rectToGeometry ({0, 4 + 5 * k, 42, 5});
        }
    }

    return RuviZentLayoutInterface::createTreeFromDataStruct (
        "Full Layout", LayoutUtils::createRuviZentVersion(), {record});
}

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
    SilentDialogs dialogs;
    const NativeDialogs::ScopedOverride silence (dialogs);
    const ScratchFolder scratch;
    LayoutManager manager (makeFullLayout());

    if (!prepare (state, manager))
        return;

    const auto path = scratch.pathOf ("Full Layout.rvl");
    manager.saveLayout (path);
    state.counters["bytes"] = static_cast<double> (juce::File (path).getSize());

    for (auto _ : state)
        benchmark::DoNotOptimize (manager.loadLayout (path));

    if (dialogs.messageBoxes != 0 || manager.getNumGridElementAvailable (true) != 0)
        state.SkipWithError ("the saved layout did not open again");
}
BENCHMARK (BM_OpenFullLayoutFile)->Unit (benchmark::kMillisecond);

static void BM_SaveFullLayoutFile (benchmark::State& state)
{
    SilentDialogs dialogs;
    const NativeDialogs::ScopedOverride silence (dialogs);
    const ScratchFolder scratch;
    LayoutManager manager (makeFullLayout());

    if (!prepare (state, manager))
        return;

    const auto path = scratch.pathOf ("Full Layout.rvl");

    for (auto _ : state)
        benchmark::DoNotOptimize (manager.saveLayout (path));
}
BENCHMARK (BM_SaveFullLayoutFile)->Unit (benchmark::kMillisecond);

static void BM_ElementBudgetOfFullLayout (benchmark::State& state)
{
    LayoutManager manager (makeFullLayout());

    if (!prepare (state, manager))
        return;

    for (auto _ : state)
        benchmark::DoNotOptimize (manager.getNumGridElementAvailable (false));
}
BENCHMARK (BM_ElementBudgetOfFullLayout)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
