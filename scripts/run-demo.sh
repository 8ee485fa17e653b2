#!/usr/bin/env bash
# Builds the client and runs it headless on the bundled demo game.
# Extra arguments go to noxclient (for example --frames 600 or --realtime).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${NOX_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
data=${NOX_DATA:-$build/demo-data}
mkdir -p "$data"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--frames 300)
exec "$build/app/noxclient" --package "$build/package" --data "$data" --platform Android "${args[@]}"
