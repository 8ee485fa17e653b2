// Camera-path files, on one generated file of about 500 KB (400 control points, 100 entries in
// each of the six point lists, curves on every delay), in the converters' one-child-per-line
// form:
//   - cp::xml::XMLParser::Parse of its text beside pugixml parsing the same text in the same
//     run (pugixml only as the baseline; aim: within 5 times its time). "allocs_per_parse"
//     counts the allocations of one parse.
//   - the whole CGPreloadHelper::LoadCameraPath of that file from disk: read, parse, build
//     and the stored values. "frame_share_%" is its time as a share of a 33 ms frame (aim:
//     under 100 %). The argument is the spacing of the control points: 1 unit (a 400-unit
//     path, a long cut-scene shot) and 10 units (4,000 units); the stored values grow with
//     the path's length, the rest with the file's size.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <unistd.h>
#include <string>

#ifdef NOX_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

#include "BenchRatio.h"
#include "CountingNew.h"
#include "core/config/AppPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CpXml.h"
#include "world/cutscene/CGPreloadHelper.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace {

// MakeFile builds the XML text by appending tags to one string, and File keeps two finished
// versions that differ in control-point spacing. The two parse benchmarks work on the same
// in-memory text, so their times can be set against each other as a ratio. The load benchmark
// writes one version to a temporary folder, points AppPath::ScriptPath at it, and loads path 1
// repeatedly, emptying the pool between loads with the timer paused.
constexpr double kFrameSeconds = 1.0 / 30.0;

// The value goes in unescaped, so callers must not pass text containing < or &. An empty value
// still writes both tags.
void Tag(std::string& out, const char* name, const std::string& value) {
    out += '<';
    out += name;
    out += '>';
    out += value;
    out += "</";
    out += name;
    out += ">\n";
}
// The assignment in parentheses yields out itself, so the name is appended to the same string.
// Nothing tracks open tags: each Open needs its own Close with the same name, in nesting order.
void Open(std::string& out, const char* name) { (out += '<') += name, out += ">\n"; }
void Close(std::string& out, const char* name) { (out += "</") += name, out += ">\n"; }
std::string Num(double v) {
    char text[32];
    // Six significant digits, so 1 / 399 becomes 0.00250627. The longest form, with sign, point
    // and exponent, fits well within the 32 bytes.
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

void Common(std::string& out, int i, int points, int entries) {
    // Spreads the entries evenly over the path's segments. With 400 points and 100 entries, entry
    // 1 starts at point 3 and entry 99 at 99 * 399 / 100 = 395. As i stays below entries, a stays
    // below points - 1, so a + 1 is also a real point.
    const int a = i * (points - 1) / entries;
    Tag(out, "positionModes", "Free");
    Tag(out, "cpointA", std::to_string(a));
    Tag(out, "cpointB", std::to_string(a + 1));
    Tag(out, "curvePercentage", "0.5");
    Tag(out, "point", std::to_string(a));
    Tag(out, "customName", "entry " + std::to_string(i));
    Tag(out, "index", std::to_string(i));
    // The half step puts each entry in the middle of its share, 0.005 to 0.995 for 100 entries, so
    // they rise in order and none falls on an end of the path.
    Tag(out, "_percent", Num((i + 0.5) / entries));
    Tag(out, "_animationPercentage", Num((i + 0.5) / entries));
    Tag(out, "worldPositionX", Num(i * 10.0));
    Tag(out, "worldPositionY", "1.5");
    Tag(out, "worldPositionZ", Num(-i * 0.25));
    Tag(out, "lockPoint", "False");
}

// Two keys at times 0 and 1, both of value 1 with flat tangents: a curve that is constant.
void Curve(std::string& out, const char* name) {
    Open(out, name);
    for (int k = 0; k < 2; ++k) {
        Open(out, "keyframe");
        Tag(out, "inTangent", "0");
        Tag(out, "outTangent", "0");
        Tag(out, "time", std::to_string(k));
        Tag(out, "value", "1");
        Close(out, "keyframe");
    }
    Close(out, name);
}

// Needs at least two points, because the percentages divide by points - 1. Spacing changes only
// the X of the control points; the entries in the lists are the same for every spacing.
std::string MakeFile(int points, int entries, double spacing) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    Open(out, "camerapath");
    Tag(out, "positionx", "0");
    Tag(out, "positiony", "5");
    Tag(out, "positionz", "0");
    Tag(out, "interpolation", "Bezier");
    Tag(out, "looped", "False");
    Open(out, "controlpoints");
    for (int i = 0; i < points; ++i) {
        Open(out, "controlpoint");
        Tag(out, "customName", "Point " + std::to_string(i));
        Tag(out, "index", std::to_string(i));
        Tag(out, "percentage", Num(static_cast<double>(i) / (points - 1)));
        Tag(out, "normalisedPercentage", Num(static_cast<double>(i) / (points - 1)));
        Tag(out, "_positionX", Num(i * spacing));
        Tag(out, "_positionY", Num((i % 3) * 2.0));
        Tag(out, "_positionZ", (i % 2) ? "5" : "-5");
        Tag(out, "_splitControlPoints", "False");
        for (const char* axis : {"_forwardControlPointX", "_forwardControlPointY", "_forwardControlPointZ"})
            Tag(out, axis, axis[19] == 'X' ? "3" : "0");
        for (const char* axis : {"_backwardControlPointX", "_backwardControlPointY", "_backwardControlPointZ"})
            Tag(out, axis, axis[20] == 'X' ? "-3" : "0");
        Close(out, "controlpoint");
    }
    Close(out, "controlpoints");
    Open(out, "animator");
    Tag(out, "animationObject", "");
    Tag(out, "orientationTarget", "");
    Tag(out, "animateSceneObjectInEditor", "False");
    Tag(out, "playOnStart", "False");
    Tag(out, "animationMode", "once");
    Tag(out, "orientationMode", "custom");
    Tag(out, "normalised", "True");
    Tag(out, "pathSpeed", "10");
    Close(out, "animator");
    // Writes one list: each entry gets the common tags first, then whatever extra adds for its
    // index. Lists whose own tags are the same for every entry ignore that index.
    auto list = [&](const char* container, const char* entry, auto&& extra) {
        Open(out, container);
        for (int i = 0; i < entries; ++i) {
            Open(out, entry);
            Common(out, i, points, entries);
            extra(i);
            Close(out, entry);
        }
        Close(out, container);
    };
    list("Orientations", "Orientation", [&](int) {
        Tag(out, "rotationX", "0");
        Tag(out, "rotationY", "0.3826834");
        Tag(out, "rotationZ", "0");
        Tag(out, "rotationW", "0.9238795");
        Tag(out, "lookAt", "");
    });
    list("Tilts", "Tilt", [&](int i) { Tag(out, "tilt", Num(i % 10)); });
    list("Events", "Event", [&](int i) {
        Tag(out, "type", "Broadcast");
        Tag(out, "eventName", "passed " + std::to_string(i));
        Tag(out, "target", "");
        Tag(out, "methodName", "");
        Tag(out, "methodArgument", "");
        Tag(out, "argumentType", "None");
    });
    list("FOVs", "FOV", [&](int i) { Tag(out, "FOV", Num(40 + i % 20)); });
    list("Speeds", "Speed", [&](int i) { Tag(out, "speed", Num(10 + i % 5)); });
    // The bulkiest entries: two curves of two keyframes each, so 100 delays add 200 curves and 400
    // keyframes.
    list("Delays", "Delay", [&](int) {
        Tag(out, "time", "0.0001");
        Tag(out, "introStartEasePercentage", "0.1");
        Tag(out, "outroEndEasePercentage", "0.1");
        Curve(out, "introCurve");
        Curve(out, "outroCurve");
    });
    Close(out, "camerapath");
    return out;
}

// Both texts are built on the first call, whichever spacing is asked for, and live until the
// program ends, so the returned reference stays valid. Every spacing other than 1 gets the 10-unit
// file.
const std::string& File(int spacing = 10) {
    static const std::string near = MakeFile(400, 100, 1);
    static const std::string far = MakeFile(400, 100, 10);
    return spacing == 1 ? near : far;
}

void BM_CpXmlParse(benchmark::State& state) {
    const std::string& text = File();
    int64_t parses = 0;
    // Read after File() has returned, so the allocations that generate the text are not counted as
    // parsing.
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) {
        auto root = cp::xml::XMLParser::Parse(text);
        benchmark::DoNotOptimize(root.get());
        ++parses;
    }
    // The right side is evaluated before the counter's map entry is created, so that entry's own
    // allocation stays out of the figure. The fallback to 1 avoids dividing by zero.
    state.counters["allocs_per_parse"] =
        static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(parses ? parses : 1);
    state.counters["file_kb"] = static_cast<double>(text.size()) / 1024.0;
    state.SetBytesProcessed(parses * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CpXmlParse)->Unit(benchmark::kMillisecond);

#ifdef NOX_HAVE_PUGIXML
void BM_PugixmlParse(benchmark::State& state) {
    const std::string& text = File();
    int64_t parses = 0;
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) {
        pugi::xml_document doc;
        // load_buffer parses a private copy and leaves the shared text unchanged, which the
        // in-place variant would not. That copy is part of the measured time.
        pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(ok.status);
        ++parses;
    }
    state.counters["allocs_per_parse"] =
        static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(parses ? parses : 1);
    state.SetBytesProcessed(parses * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);
#endif

void BM_LoadCameraPathOfTheFile(benchmark::State& state) {
    engine::Debug::SetPrintEnabled(false);
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine engine(options);
    engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    const auto folder = std::filesystem::temp_directory_path() / ("noxbench-cpath-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data" / "camerapath");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first load opens the file.
    std::ofstream(folder / CGPreloadHelper::CameraPathFile(1), std::ios::binary) << File(static_cast<int>(state.range(0)));
    AppPath::ScriptPath = folder.string();
    // A reference into the pool, so it must not be used after the Release below.
    auto& paths = StoryCGPoolMgr::Instance()->CPS;
    int64_t loads = 0;
    bool ok = true;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The call stands on the left so that it runs in every iteration; with ok first, one
        // failure would short-circuit all later loads. A failure stays recorded to the end.
        ok = CGPreloadHelper::LoadCameraPath(1) && ok;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The loaded path is destroyed and the pool emptied off the clock, so each iteration
        // starts without path 1. The destroy has to come before clear(), which drops the pointer
        // to the object.
        state.PauseTiming();
        engine::Object::DestroyImmediate(paths[1].get());
        paths.clear();
        state.ResumeTiming();
        ++loads;
    }
    // Uses the separately summed load time: 0.5 s over 20 loads is 25 ms each, or 75 % of a frame.
    state.counters["frame_share_%"] = loads ? seconds / static_cast<double>(loads) / kFrameSeconds * 100.0 : 0;
    if (!ok) state.SkipWithError("the file did not load");
    // The pool is released while the engine is still alive, as engine is destroyed only when the
    // function returns. ScriptPath is global, so it is emptied before the folder it names is
    // removed.
    StoryCGPoolMgr::Release();
    AppPath::ScriptPath.clear();
    std::filesystem::remove_all(folder);
}
// Each Arg makes a separate run, and its value reaches File through state.range(0).
BENCHMARK(BM_LoadCameraPathOfTheFile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_CpXmlParse", "BM_PugixmlParse"}});
}
