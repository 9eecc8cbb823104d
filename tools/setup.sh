#!/usr/bin/env bash
# Set up a fresh Debian 12 machine and build RuviZent.
#   tools/setup.sh run    install packages, build (Release) and start the editor
#   tools/setup.sh test   install packages, build (Release) and run every test, build again with clang under
#                         AddressSanitizer + UndefinedBehaviorSanitizer and run every test there too, then give
#                         every fuzz target a short run
set -euo pipefail

mode=${1:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
jobs=$(nproc 2>/dev/null || echo 2)

as_root()
{
    if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
        echo "run as root or install sudo" >&2; exit 1; fi
}

packages=(
    cmake ninja-build g++ pkg-config ccache
    juce-modules-source juce-tools
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev
    libxcursor-dev libpng-dev libjpeg-dev libgl-dev zlib1g-dev fonts-dejavu-core
    libexpat1-dev
    libgtest-dev googletest libbenchmark-dev
    xvfb xauth openbox x11-utils
    clang libclang-rt-14-dev
)

install_packages()
{
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

build()
{
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build build -j "$jobs"
}

build_sanitized()
{
    # One clang build with the sanitizers for the fuzz targets and the test binary alike.
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVIZENT_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz -j "$jobs"
}

# Runs the whole suite of one build on a virtual display; its log goes to <build>/ctest.log.
run_suite()
{
    local status
    set +e
    tools/with-display.sh ctest --test-dir "$1" --output-on-failure -j "$jobs" 2>&1 | tee "$1/ctest.log"
    status=${PIPESTATUS[0]}
    set -e
    return "$status"
}

# "N passed, M failed" from the closing ctest line of a log.
suite_counts()
{
    local summary failed total
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$1" | tail -n 1)
    failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
    total=$(echo "$summary" | sed -E 's/.* tests failed out of ([0-9]+).*/\1/')
    echo "$((total - failed)) passed, $failed failed"
}

fuzz_smoke()
{
    # Every reader of outside bytes gets a short libFuzzer run on its seed corpus; an input that takes longer than
    # the time-out counts as a finding, so a hang fails the run at once.
    if ! ls fuzz/*Fuzz.cpp >/dev/null 2>&1; then return 0; fi
    build_sanitized
    for source in fuzz/*Fuzz.cpp; do
        name=$(basename "$source" .cpp)
        lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
        reader=${name%Fuzz}
        corpus=fuzz/corpus/$reader
        work=build-fuzz/corpus/$reader
        mkdir -p "$work"
        [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
        echo "fuzz smoke: $name"
        "build-fuzz/fuzz/fuzz_$lower" -max_total_time="${RUVIZENT_FUZZ_SECONDS:-20}" -timeout=5 -rss_limit_mb=4096 \
            -print_final_stats=1 "$work"
    done
}

case "$mode" in
    run)
        install_packages
        build -DRUVIZENT_TESTS=OFF -DRUVIZENT_BENCH=OFF
        app=build/RuviZent_artefacts/Release/RuviZent
        if [ -z "${DISPLAY:-}" ]; then exec tools/with-display.sh "$app"; else exec "$app"; fi
        ;;
    test)
        install_packages
        build -DRUVIZENT_TESTS=ON -DRUVIZENT_BENCH=ON
        run_suite build
        build_sanitized
        # The first report of either sanitizer ends its test with a failure (the build does not recover, and
        # ASan halts anyway). Leak checking stays on: a leak of ours is a fault like any other. A system library
        # that keeps a cache for the life of the process is pinned (tests/support/KeepX11Loaded.cpp) or, failing
        # that, named in tools/lsan.supp with the reason.
        ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1" \
            LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0" \
            UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            run_suite build-fuzz
        fuzz_smoke
        # One closing line for the whole run: the ctest counts (the fuzz smoke runs abort the script on a finding).
        echo "tests: $(suite_counts build/ctest.log) (Release); $(suite_counts build-fuzz/ctest.log) (sanitizers)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
