#!/usr/bin/env bash
# The checks CI runs beside the sanitizer test run:
#   - every libFuzzer target under fuzz/ for 20 s (clang build);
#   - the thread tests (test suites named *Threads*) under ThreadSanitizer, in a Debug build so
#     that the debug checks (the engine's main-thread checks, the Lua stack guard) run too. The
#     two whole-road process tests are left out there: they play the demo for a fixed time on
#     the wall clock, and under ThreadSanitizer the client runs too slowly to reach the road's
#     later scripted stages in that time; the sanitizer test run plays them in full.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

if ls fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNOX_BUILD_FUZZ=ON -DNOX_BUILD_TESTS=OFF -DNOX_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs"
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] || seeds=""
    echo "fuzzing $name for 20 s"
    "$target" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=build-fuzz/ "$corpus" $seeds 2>&1 | tail -n 3
  done
fi

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNOX_TSAN=ON -DNOX_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs"
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp}
if ctest --test-dir build-tsan -N -R 'Threads' | grep -q 'Total Tests: [1-9]'; then
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" -R 'Threads' \
    -E 'DemoRoadProcessThreads|EndToEndFaultsProcessThreads'
else
  echo "no thread tests yet"
fi
