#!/usr/bin/env bash
# Builds every benchmark in Release (a build folder of its own, build-bench unless
# NOX_BENCH_BUILD says otherwise), runs each one with Google Benchmark's JSON output, and
# prints one table: for each benchmark the ratios, frame fractions and counters it names, its
# aim beside it (as its own header states it) and whether this run met it.
#
#   bash bench/run-all.sh [REGEX]
#
# REGEX picks the benchmark programs by name (for example 'Pool|Tween'); NOX_BENCH_ARGS adds
# options to every run (for example --benchmark_min_time=0.1s). The JSON files and each
# program's own output stay in <build>/bench-results/. Some benchmarks need much time or room:
# DownloadBench writes about 1.5 GB (NOX_DLBENCH_MB), ZipBench and PatchStreamBench 200 MB
# archives (NOX_ZIPBENCH_MB, NOX_PATCHBENCH_MB). Exit code 0 when every program ran; the table
# says which aims were missed.
set -euo pipefail
cd "$(dirname "$0")/.."
filter=${1:-.}
build=${NOX_BENCH_BUILD:-build-bench}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOX_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
mapfile -t programs < <(ls bench/*Bench.cpp | sed 's#bench/\(.*\)\.cpp#\1#' | grep -E -- "$filter" || true)
if [ ${#programs[@]} -eq 0 ]; then
    echo "run-all: no benchmark matches '$filter'" >&2
    exit 2
fi
# The benchmarks start the demo servers and read the demo's content: those are built too.
targets=(nox-demo-server nox-update-server demo_package demo_update)
for p in "${programs[@]}"; do targets+=("bench_$p"); done
cmake --build "$build" -j"${NOX_BENCH_JOBS:-6}" --target "${targets[@]}"

results=$build/bench-results
mkdir -p "$results"
read -r -a extra <<< "${NOX_BENCH_ARGS:-}"
failed=0
for p in "${programs[@]}"; do
    echo "run-all: $p" >&2
    rm -f "$results/$p.json"
    if ! "$build/bench/bench_$p" --benchmark_out="$results/$p.json" --benchmark_out_format=json \
        ${extra[@]+"${extra[@]}"} > "$results/$p.txt" 2>&1; then
        echo "run-all: $p failed (see $results/$p.txt)" >&2
        failed=1
    fi
done

python3 - "$results" "${programs[@]}" <<'EOF'
import json, os, re, sys

results, programs = sys.argv[1], sys.argv[2:]
FRAME_MS = 1000.0 / 30.0  # the 33 ms frame the aims are stated against

# Per program: (figure, how it is measured, aim). Figures:
#   ("ratio", subject, baseline)   real time of subject / baseline, same run (below 1: faster)
#   ("frame", name)                time per iteration as a percentage of a 33 ms frame
#   ("ms", name)                   time per iteration in milliseconds (a frame, where the aim is per frame)
#   ("counter", name, counter)     a counter the benchmark reports
# Aims: ("<", x), ("<=", x), ("==", x), or None when the benchmark names none.
TABLE = {
    "AssetBundleBench": [(("ratio", "BM_BundleOpenAndLoadAssets", "BM_LooseFilesReadAndBuild"), None)],
    "BillboardBench": [
        (("frame", "BM_Facing300"), ("<", 1)),
        (("counter", "BM_Facing300", "allocs/frame"), None),
        (("counter", "BM_EmptyFrame300", "allocs/frame"), None),
        (("frame", "BM_NameSets100"), ("<", 1)),
        (("frame", "BM_Fight300"), ("<", 3)),
        (("counter", "BM_Fight300", "allocs/frame"), ("==", 0)),
    ],
    "BulletMoverBench": [
        (("ms", "BulletsAndPickUps2000InFlight"), ("<", 2)),
        (("counter", "BulletsAndPickUps2000InFlight", "arrivals_per_frame"), None),
    ],
    "BundleLoaderBench": [
        (("counter", "BundleRequests500", "mean_frame_ms"), None),
        (("counter", "BundleRequests500", "longest_frame_ms"), None),
    ],
    "ByteArrayBench": [
        (("ratio", "ByteArrayWrite", "MemcpyWrite"), None),
        (("ratio", "ByteArrayRead", "MemcpyRead"), None),
    ],
    "CameraPathBench": [
        (("frame", "BM_AnimatorFrameOnFiftyPointsAndFiftyEntriesPerList"), ("<", 0.3)),
        (("counter", "BM_AnimatorFrameOnFiftyPointsAndFiftyEntriesPerList", "allocs_per_frame"), ("==", 0)),
        (("frame", "BM_RecalculateStoredValuesOnATwoThousandUnitPath"), ("<", 30)),
    ],
    "ChatWrapBench": [(("ratio", "BM_ChatWrap", "BM_SumGlyphAdvances"), None)],
    "DownloadBench": [
        (("ratio", "BM_DownloadVerifyUnzip", "BM_Sha1sumThenUnzipCommand"), ("<=", 1.25)),
        (("counter", "BM_DownloadVerifyUnzip", "peak_rss_MB"), ("<", 32)),
        (("counter", "BM_DownloadVerifyUnzip", "frame_us_p99"), None),
    ],
    "EffectChurnBench": [(("ratio", "EffectCycle", "PlainCycle"), ("<=", 0.33))],
    "EntityPosBench": [
        (("ratio", "BM_GetEntityPos10k", "BM_ConstThree10k"), ("<=", 2)),
        (("counter", "BM_DoMovePacket", "allocs_per_packet"), ("==", 0)),
        (("counter", "BM_UpdatePosPacket", "allocs_per_packet"), ("==", 0)),
    ],
    "EntityQueueBench": [
        (("counter", "QueuedCreations1000", "us_per_frame"), None),
        (("ratio", "GetRole1M", "MapLookup1M"), None),
        (("ratio", "RecycleFullPool", "RecycleFullPoolLinear"), None),
    ],
    "EventQueueBench": [
        (("ratio", "BM_EventDispatch4ThreadsAndDrain/10000", "BM_BaselineMutexQueue4Threads/10000"), None),
        (("counter", "BM_EventDispatch4ThreadsAndDrain/10000", "allocs/event"), None),
    ],
    "FrameLoopBench": [(("frame", "BM_FrameWithComponents/10000"), None)],
    "ImageEffectsBench": [
        (("counter", "BM_BloomBlurAndGlowOnA720pCamera", "frame_share_%"), ("<", 1)),
        (("counter", "BM_BloomBlurAndGlowOnA720pCamera", "allocs_per_frame"), ("==", 0)),
        (("counter", "BM_BloomBlurAndGlowOnA720pCamera", "materials_made"), ("==", 0)),
        (("counter", "BM_BloomBlurAndGlowOnA720pCamera", "temporaries_borrowed"), ("==", 0)),
        (("ratio", "BM_BloomBlurAndGlowOnA720pCamera", "BM_TheCameraAlone"), None),
    ],
    "JsonBench": [
        (("ratio", "VelaParseBig", "RapidParseBig"), None),
        (("ratio", "VelaWriteBig", "RapidWriteBig"), None),
        (("ratio", "VelaParseRows", "RapidParseRows"), None),
        (("ratio", "VelaMapRows", "RapidMapRows"), None),
    ],
    "LoopScrollBench": [
        (("counter", "BM_LimitScrollFling", "worst_frame_pct_of_33ms"), None),
        (("counter", "BM_LoopScrollRectFling", "worst_frame_pct_of_33ms"), None),
        (("counter", "BM_FiftyIdleLimitScrolls", "frame_pct_of_33ms"), None),
    ],
    "LuaCallBench": [
        (("ratio", "BM_BindingCall", "BM_BarePcall"), None),
        (("ratio", "BM_CallSixFloat", "BM_BarePcallSixFloat"), None),
    ],
    "MoverBench": [
        (("ms", "Movers500WalkRoutes"), ("<", 3)),
        (("counter", "Movers500WalkRoutes", "allocs_per_frame"), None),
        (("ratio", "SectorSearch10k", "CircleFilter10k"), None),
    ],
    "NavmeshSeekBench": [
        (("ratio", "BM_NavmeshSeeker/0", "BM_Detour/0"), None),
        (("ratio", "BM_NavmeshSeeker/1", "BM_Detour/1"), None),
        (("counter", "BM_QueueLatency/1000", "mean_ms"), None),
    ],
    "NetRoundTripBench": [
        (("ms", "RoundTrip/InFlight10k"), None),
        (("ms", "RoundTrip/PingPong"), None),
    ],
    "NetSplitterBench": [(("ratio", "Split/LargeFrames", "MemcpyLargeFrames"), None)],
    "NoxFSArchiveBench": [(("ratio", "ArchiveOpenAndReadAll", "LooseFilesReadAll"), None)],
    "NoxLoomBench": [
        (("ratio", "BM_NoxLoomDrain4Producers", "BM_BaselineMutexVectorSwap4Producers"), None),
        (("counter", "BM_NoxLoomDrain4Producers", "main allocs/frame"), None),
    ],
    "PageScrollBench": [
        # A refresh renders the 3 views from its layout pass before the jump's own recycling.
        (("counter", "BM_PagerFarJumpRefresh", "binds_per_jump"), ("<=", 6)),
        (("counter", "BM_PagerFarJumpChangPageNum", "binds_per_jump"), ("<=", 3)),
        (("frame", "BM_PagerFarJumpChangPageNum"), None),
    ],
    "PatchStreamBench": [
        (("counter", "BM_PatchStreamFrames", "frame_us_mean"), ("<", 1000)),
        (("counter", "BM_PatchStreamFrames", "frame_us_p99"), ("<", 1000)),
        (("counter", "BM_PatchStreamFrames", "frame_us_max"), ("<", 1000)),
        (("counter", "BM_SpeedTextReport", "allocs_per_call"), ("==", 0)),
    ],
    "PathRequestBench": [
        (("counter", "PathRequests200", "us_per_frame"), None),
        (("ms", "ServerMoves1000"), None),
        (("ms", "SyncPoints1000"), None),
    ],
    "PlayerCameraBench": [
        (("counter", "BM_CameraFrameOcclusionHitsFadedBox", "frame_share_%"), ("<", 0.3)),
        (("counter", "BM_CameraFrameOcclusionMisses", "frame_share_%"), ("<", 0.3)),
        (("counter", "BM_CameraFrameOcclusionHitsFadedBox_10000", "allocs"), ("==", 0)),
        (("counter", "BM_CameraFrameOcclusionMisses_10000", "allocs"), ("==", 0)),
        (("counter", "BM_SetOcclusionOnFadedBox", "allocs"), ("==", 0)),
        (("counter", "BM_ResumeWithNothingFaded", "allocs"), ("==", 0)),
    ],
    "PointerRoutingBench": [(("frame", "BM_RouteClicksOver2000Elements"), None)],
    "PoolBench": [
        (("ratio", "PooledCycle", "PlainCycle"), ("<=", 0.2)),
        (("ratio", "LimitRule500", "AddAndDestroy500"), None),
    ],
    "RaycastBench": [(("ms", "BM_RaycastAll1000"), None)],
    "RichTextLineBench": [(("ratio", "BM_InsertTextReturnFlag", "BM_DecodeAndSumAdvances"), None)],
    "RoleAnimationBench": [
        (("ms", "Frame1000Roles/3"), ("<", 2)),
        (("counter", "Frame1000Roles/3", "allocs_per_frame"), None),
    ],
    "RoleEffectBench": [
        (("frame", "Fade200Roles"), ("<", 5)),
        (("frame", "GpuCrossFade100Npcs"), ("<", 5)),
        (("frame", "Both"), ("<", 5)),
        (("counter", "Both", "allocs_per_frame"), ("==", 0)),
    ],
    "RoleStatesBench": [
        (("ms", "RoleStates1000Cycle"), ("<", 5)),
        (("counter", "RoleStates1000Cycle", "refused_per_frame"), ("==", 0)),
        (("ratio", "RoleStates1000Cycle", "Roles1000Idle"), None),
    ],
    "SceneScriptsBench": [
        (("ratio", "BM_GradientOutlineOnAThousandGlyphs", "BM_CopyOfThirtyThousandVertices"), ("<=", 3)),
        (("counter", "BM_GradientOutlineOnAThousandGlyphs", "allocs_per_rebuild"), ("==", 0)),
        (("counter", "BM_AThousandSheetAndFrameAnimationsPerFrame", "frame_share_%"), ("<", 1)),
        (("counter", "BM_AThousandSheetAndFrameAnimationsPerFrame", "allocs_per_frame"), ("==", 0)),
    ],
    "TableBench": [
        (("counter", "TableLoad50k", "longest_frame_ms"), None),
        (("ratio", "TableSelect10k", "RapidJsonParse10k"), None),
    ],
    "TimerBench": [(("frame", "BM_FrameWith10kTimers/mix:4"), None)],
    "TopMostRaycastBench": [
        (("frame", "BM_TopMostRaycastOver1000Graphics"), ("<", 0.3)),
        (("counter", "BM_TopMostRaycastOver1000Graphics", "allocations"), ("==", 0)),
    ],
    "TrailsBench": [
        (("frame", "BM_TrailsInAFight"), ("<", 3)),
        (("counter", "BM_TrailsInAFight", "bakes_after_2s"), ("==", 0)),
        (("counter", "BM_TrailsInAFight", "mesh_change"), ("==", 0)),
    ],
    "TweenBench": [(("frame", "BM_ThousandTweensPerFrame"), None)],
    "TweenLuaBench": [
        (("ms", "BM_TweenCapacityPerFrame"), ("<", 1.5)),
        (("counter", "BM_TweenCapacityPerFrame", "allocs/frame"), ("==", 0)),
    ],
    "UIResBench": [(("counter", "BM_ListCellLoadSpriteCycles", "allocs/cycle"), None)],
    "ZipBench": [
        (("ratio", "BM_UnZip", "BM_UnzipCommand"), None),
        (("ratio", "BM_UnZipFiles", "BM_UnzipCommand"), None),
        (("ratio", "BM_GzipCompress", "BM_ZlibLoopCompress"), None),
        (("ratio", "BM_GzipDecompress", "BM_ZlibLoopDecompress"), None),
    ],
}

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# Name parts Google Benchmark adds that the table leaves out.
ADDED = re.compile(r"/(real_time|manual_time|process_time|iterations:\d+|min_time:[^/]+|repeats:\d+)")


def runs_of(program):
    """name -> the run to read: the median over repetitions, else the first run."""
    path = os.path.join(results, program + ".json")
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return None
    runs = {}
    for b in data.get("benchmarks", []):
        name = ADDED.sub("", b.get("run_name", b.get("name", "")))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                runs[name] = b
        elif name not in runs:
            runs[name] = b
    return runs


def time_ms(run):
    return run["real_time"] * UNIT_MS.get(run.get("time_unit", "ns"), 1e-6)


def measure(runs, figure):
    """(label, value or None, note)"""
    kind = figure[0]
    if kind == "ratio":
        label = f"{figure[1]} / {figure[2]}"
        s, b = runs.get(figure[1]), runs.get(figure[2])
        if not s or not b:
            return label, None, "not run"
        for r in (s, b):
            if r.get("error_occurred"):
                return label, None, "error: " + r.get("error_message", "")
        base = time_ms(b)
        return label, (time_ms(s) / base if base > 0 else None), "time ratio"
    run = runs.get(figure[1])
    label = figure[1] if kind != "counter" else f"{figure[1]} {figure[2]}"
    if not run:
        return label, None, "not run"
    if run.get("error_occurred"):
        return label, None, "error: " + run.get("error_message", "")
    if kind == "frame":
        return label, time_ms(run) / FRAME_MS * 100.0, "% of a 33 ms frame"
    if kind == "ms":
        return label, time_ms(run), "ms per iteration"
    value = run.get(figure[2])
    return label, (float(value) if value is not None else None), "counter"


def meets(value, aim):
    if aim is None or value is None:
        return ""
    op, x = aim
    ok = value < x if op == "<" else value <= x if op == "<=" else abs(value - x) < 1e-9
    return "met" if ok else "MISSED"


rows = []
for program in programs:
    runs = runs_of(program)
    figures = TABLE.get(program)
    if figures is None:
        rows.append((program, "(no figures listed in bench/run-all.sh)", "", "", "", ""))
        continue
    for figure, aim in figures:
        if runs is None:
            rows.append((program, figure[1], "no result", "", "", ""))
            continue
        label, value, note = measure(runs, figure)
        shown = "-" if value is None else (f"{value:.3g}" if abs(value) < 1000 else f"{value:.0f}")
        aim_text = "none named" if aim is None else f"{aim[0]} {aim[1]:g}"
        rows.append((program, label, shown, note if value is not None or note.startswith("error") or note == "not run" else note,
                     aim_text, meets(value, aim)))

head = ("benchmark", "figure", "measured", "what", "aim", "")
widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(6)]
widths[1] = min(widths[1], 80)
line = lambda r: "  ".join(str(c)[:widths[i]].ljust(widths[i]) for i, c in enumerate(r)).rstrip()
print(line(head))
print("  ".join("-" * w for w in widths).rstrip())
for r in rows:
    print(line(r))
missed = sum(1 for r in rows if r[5] == "MISSED")
met = sum(1 for r in rows if r[5] == "met")
print(f"\naims met: {met}, missed: {missed}")
EOF
exit "$failed"
