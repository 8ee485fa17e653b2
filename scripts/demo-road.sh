#!/usr/bin/env bash
# Plays the demo's main road with a built tree: starts the demo game server on a free loopback
# port with the demo's frame check constants and the demo update server (nox-update-server with
# the demo's update content, <build>/update) on another, hands the game server's address to
# the client through the user configuration file "demo_server.json" in the data folder and the
# update server's through the launcher's user configuration (its update_url and uplog_url,
# with needUpdate on; the versions it holds are kept from run to run), runs the client on the
# demo package, then stops both servers and prints their records of what they received.
#
# NOX_UPDATE_CONFIG names another server configuration of <build>/update (default
# server.json: the two-patch chain; server-forced.json: a client that must be replaced).
# NOX_UPDATE_SERVER_ARGS and NOX_DEMO_SERVER_ARGS add options (split at spaces) to the update
# server and the game server: the faults a run must recover from, for example
# "--drop-once res/patch_1.0.0_1.0.1.zip" and "--close-once-after 4". Without them the road
# is played fault-free.
#
#   bash scripts/demo-road.sh BUILD_DIR DATA_DIR [noxclient options...]
#
# The run takes the demo's scripted input (demo/runner-input.json: taps and typing on the
# settings panel) unless the options name an --input file of their own.
#
# Exit code: the client's. The server's log is DATA_DIR/demo-server.log, its record
# DATA_DIR/demo-server-record.json; the update server's DATA_DIR/update-server.log and
# DATA_DIR/update-server-record.json.
set -euo pipefail
build=$1
data=$2
shift 2
package=${NOX_PACKAGE:-$build/package}
mkdir -p "$data"
record=$data/demo-server-record.json
serverlog=$data/demo-server.log
portfile=$(mktemp)
updates=$build/update
updaterecord=$data/update-server-record.json
updatelog=$data/update-server.log
updateportfile=$(mktemp)
rm -f "$record" "$updaterecord"
read -r -a updatefaults <<< "${NOX_UPDATE_SERVER_ARGS:-}"
read -r -a gamefaults <<< "${NOX_DEMO_SERVER_ARGS:-}"

"$build/tools/nox-demo-server" --port 0 --seconds 3600 --config "$package/Resources/config/netcheck.json" \
    --record "$record" ${gamefaults[@]+"${gamefaults[@]}"} > "$portfile" 2> "$serverlog" &
server=$!
"$build/tools/nox-update-server" --port 0 --seconds 3600 --config "$updates/${NOX_UPDATE_CONFIG:-server.json}" \
    --files "$updates/files" --patch-list "$updates/patch-list.json" --record "$updaterecord" \
    ${updatefaults[@]+"${updatefaults[@]}"} > "$updateportfile" 2> "$updatelog" &
updateserver=$!
stop_server() {
    kill "$server" "$updateserver" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    wait "$updateserver" 2>/dev/null || true
    rm -f "$portfile" "$updateportfile"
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
updateport=
for _ in $(seq 200); do
    updateport=$(sed -n 's/^nox-update-server listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$updateportfile")
    [ -n "$updateport" ] && break
    kill -0 "$updateserver" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$updateport" ]; then
    echo "demo-road: the update server did not start:" >&2
    cat "$updatelog" >&2
    exit 1
fi

# The user configuration folder: the data folder, then the core configuration's root and
# configuration folders.
corecfg=$package/Resources/Cfg/CoreCfg.json
field() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p" "$corecfg"; }
cfgdir=$data/$(field absRootPath)/$(field absCfgPath)
mkdir -p "$cfgdir"
printf '{"ip": "127.0.0.1", "port": %s, "account": "demo"}\n' "$port" > "$cfgdir/demo_server.json"

# The launcher's user configuration: the Base64 of its compact JSON and a line end. The first
# run makes it from the packaged one; each run points it at this run's update server.
appcfg=$cfgdir/$(field entryCfg)
if [ -s "$appcfg" ]; then
    json=$(base64 -d < "$appcfg")
else
    json=$(tr -d '\n' < "$package/Resources/config/app.json")
fi
set_member() {  # JSON text, member, JSON value: the text with the member set
    if printf '%s' "$1" | grep -q "\"$2\":"; then
        printf '%s' "$1" | sed -E "s#\"$2\":(\"[^\"]*\"|true|false|[-0-9.]+)#\"$2\":$3#"
    else
        printf '%s' "$1" | sed -E "s#^\\{#{\"$2\":$3,#"
    fi
}
json=$(set_member "$json" needUpdate true)
json=$(set_member "$json" update_url "\"http://127.0.0.1:$updateport/version\"")
json=$(set_member "$json" uplog_url "\"http://127.0.0.1:$updateport/uplog\"")
printf '%s\n' "$(printf '%s' "$json" | base64 -w0)" > "$appcfg"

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
if [ -f "$updaterecord" ]; then
    echo "update server record: $(cat "$updaterecord")"
fi
if [ -f "$record" ]; then
    echo "demo server record: $(cat "$record")"
fi
exit "$code"
