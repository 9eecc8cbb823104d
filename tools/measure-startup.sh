#!/usr/bin/env bash
# Start-up time to the first painted frame and peak memory of RuviZent on a virtual display.
# Builds (Release) if needed, runs the program five times, prints the medians.
#   tools/measure-startup.sh            (from the repository's root, after tools/setup.sh has installed packages)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUVIZENT_BENCH=ON >/dev/null
cmake --build build --target bench_startupbench >/dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
tools/with-display.sh build/bench/bench_startupbench --benchmark_format=json --benchmark_out="$out" \
    --benchmark_out_format=json >/dev/null 2>&1
python3 - "$out" <<'PY'
import json, statistics, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
if not runs or any(b.get("error_occurred") for b in runs):
    sys.exit("the program did not start and quit cleanly")
times = [b["real_time"] for b in runs]
peaks = [b["peak_MB"] for b in runs]
cpu = [b["cpu_ms_to_first_frame"] for b in runs]
print(f"start-up to first painted frame: {statistics.median(times):.0f} ms (median of {len(times)}, "
      f"min {min(times):.0f}, max {max(times):.0f})")
print(f"processor time of the program to that frame: {statistics.median(cpu):.0f} ms (median; a busy machine "
      f"stretches the first figure, not this one)")
print(f"peak memory: {statistics.median(peaks):.1f} MB (median of {len(peaks)}, max {max(peaks):.1f})")
PY
