// The program from its start to the first painted frame of the editor screen, and its peak memory, on the
// current X display (tools/measure-startup.sh runs it on a virtual one).
#include "support/RunningProgram.h"

#include <benchmark/benchmark.h>

#include <chrono>

#ifdef RUVIZENT_PROGRAM

static void BM_StartToFirstFrame (benchmark::State& state)
{
    double peakMB = 0.0;
    double cpuMs = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        testsupport::RunningProgram program (RUVIZENT_PROGRAM);
        if (!program.started() || !program.waitForEditorScreen (30000))
        {
            state.SkipWithError ("the program did not show its editor screen");
            break;
        }
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime (std::chrono::duration<double> (painted - start).count());
        // Processor time tells the program's own work apart from waiting on a busy machine.
        cpuMs = program.cpuTimeMs();

        // Let it settle as a user would find it, then quit it the user's way.
        juce::Thread::sleep (500);
        program.pressCloseButton();
        if (!program.waitForExit (30000))
        {
            state.SkipWithError ("the program did not quit");
            break;
        }
        peakMB = juce::jmax (peakMB, (double) program.peakMemoryKiB() / 1024.0);
    }
    state.counters["peak_MB"] = peakMB;
    state.counters["cpu_ms_to_first_frame"] = cpuMs;
}
BENCHMARK (BM_StartToFirstFrame)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (1)->Repetitions (5);

#endif

BENCHMARK_MAIN();
