#!/usr/bin/env bash
# Plays the demo's main road with a built tree: starts the demo game server on a free loopback
# port with the demo's frame check constants, hands its address to the client through the
# user configuration file "demo_server.json" in the data folder, runs the client on the demo
# package, then stops the server and prints its record of what it received.
#
#   bash scripts/demo-road.sh BUILD_DIR DATA_DIR [noxclient options...]
#
# The run takes the demo's scripted input (demo/runner-input.json: taps and typing on the
# settings panel) unless the options name an --input file of their own.
#
# Exit code: the client's. The server's log is DATA_DIR/demo-server.log, its record
# DATA_DIR/demo-server-record.json.
set -euo pipefail
build=$1
data=$2
shift 2
package=$build/package
mkdir -p "$data"
record=$data/demo-server-record.json
serverlog=$data/demo-server.log
portfile=$(mktemp)
rm -f "$record"

"$build/tools/nox-demo-server" --port 0 --seconds 3600 --config "$package/Resources/config/netcheck.json" \
    --record "$record" > "$portfile" 2> "$serverlog" &
server=$!
stop_server() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$portfile"
}
trap stop_server EXIT

port=
for _ in $(seq 200); do
    port=$(sed -n 's/^nox-demo-server listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$portfile")
    [ -n "$port" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$port" ]; then
    echo "demo-road: the demo server did not start:" >&2
    cat "$serverlog" >&2
    exit 1
fi

# The user configuration folder: the data folder, then the core configuration's root and
# configuration folders.
corecfg=$package/Resources/Cfg/CoreCfg.json
field() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p" "$corecfg"; }
cfgdir=$data/$(field absRootPath)/$(field absCfgPath)
mkdir -p "$cfgdir"
printf '{"ip": "127.0.0.1", "port": %s, "account": "demo"}\n' "$port" > "$cfgdir/demo_server.json"

# The road talks to a real server, so the client runs on the wall clock: on the simulated
# clock a loaded machine would end the run before the server's answers arrive.
pace=--realtime
input=(--input "$(cd "$(dirname "$0")/.." && pwd)/demo/runner-input.json")
for arg in "$@"; do
    [ "$arg" = --realtime ] && pace=
    [ "$arg" = --input ] && input=()
done
code=0
"$build/app/noxclient" --package "$package" --data "$data" --platform Android $pace "${input[@]}" "$@" || code=$?
stop_server
trap - EXIT
if [ -f "$record" ]; then
    echo "demo server record: $(cat "$record")"
fi
exit "$code"
