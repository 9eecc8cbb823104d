// Edit-to-device latency in live mode: from a change on the canvas until the simulated device's slot holds the
// changed layout, on the device link's fake millisecond clock (one re-send tick of 150 ms plus the transfer).
#include "support/PadLayoutLinkRig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kEdits = 100;

void fill (testsupport::PadLayoutLinkRig& rig, bool full)
{
    if (full)
    {
        testsupport::fillShownHalf (rig.canvas, true);
        return;
    }
    rig.canvas.add (ElementType::Key, {0, 0, 7, 2});
    rig.canvas.add (ElementType::Fader1D, {10, 0, 2, 8});
    rig.canvas.add (ElementType::ChromaKeyboard, {0, 12, 24, 6});
    rig.canvas.add (ElementType::ButtonNote, {30, 0, 2, 2});
}

/** Arg 0: a few elements; arg 1: a full half (48 grid elements and 4 keyboards). */
void liveEditToDevice (benchmark::State& state)
{
    const auto full = state.range (0) == 1;
    std::vector<double> latencies;
    double packetsPerFile = 0;
    for (auto _ : state)
    {
        testsupport::PadLayoutLinkRig rig;
        fill (rig, full);
        auto* element = rig.canvas.componentAt ({0, 0, 7, 2});
        if (element == nullptr || !element->trySetRectangleUnits ({0, 0, 6, 2}))
        {
            state.SkipWithError ("no element to edit");
            return;
        }
        rig.pad.layoutIdChanged (4);
        rig.pad.buttonLiveMode (true);
        rig.advanceUntil ([&rig] { return rig.deviceSlot (4) == rig.packedLayout(); }, 2000);

        latencies.clear();
        for (int i = 0; i < kEdits; ++i)
        {
            // Edits come at every phase of the re-send tick, some while the previous edit is still being re-sent.
            rig.advance ((std::uint32_t) (i * 37) % 300);
            const auto editAt = rig.link.now.load();
            element->trySetRectangleUnits ({(i % 2) == 0 ? 1 : 0, 0, 6, 2});
            const auto wanted = rig.packedLayout();
            if (!rig.advanceUntil ([&rig, &wanted] { return rig.deviceSlot (4) == wanted; }, 5000))
            {
                state.SkipWithError ("an edit never reached the device");
                return;
            }
            latencies.push_back ((double) (rig.link.now.load() - editAt));
        }
        packetsPerFile = rig.link.device->withDevice ([] (testsupport::SimulatedRuviTouch& d)
                                                      { return (double) d.packetsTaken / d.filesStored; });
        rig.pad.buttonLiveMode (false);
    }

    std::sort (latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["worst_ms"] = latencies.back();
    state.counters["best_ms"] = latencies.front();
    // The device answers each packet on its own thread in real time; the fake clock only counts the 1 ms pacing
    // steps, so a real link adds about one round trip per packet.
    state.counters["packets_per_file"] = packetsPerFile;
}
BENCHMARK (liveEditToDevice)->Arg (0)->Arg (1)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
