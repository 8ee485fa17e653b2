#!/usr/bin/env bash
# Builds the client and runs it headless on the bundled demo game, with the demo game server on
# loopback: the demo's main road (scripts/demo-road.sh). Extra arguments go to noxclient (for
# example --seconds 30 or --realtime); the default is 25 seconds on the wall clock.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${NOX_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
data=${NOX_DATA:-$build/demo-data}
mkdir -p "$data"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--seconds 25)
exec bash scripts/demo-road.sh "$build" "$data" "${args[@]}"
