// Path search over the same navigation meshes by NavmeshSeeker and, as the baseline, by
// Detour (dtNavMeshQuery::findPath + findStraightPath, the triangles handed over as
// three-vertex polygons), over the same 1,000 start and end pairs; then the seek thread's
// queue latency with 50, 200 and 1,000 requests waiting.
//
// Meshes: "grid" is a 105 x 105 field of unit cells split in two triangles each, with random
// rectangular obstacles (about 20k triangles); "corridor" is a one-cell-wide corridor that
// snakes over a 150 x 61 field. Pairs are random points of triangles in the largest
// connected part. The NavmeshSeeker time includes its grid lookup of the start and end
// triangles; Detour's polygon refs are looked up once, outside the timed loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "entities/navigation/NaviRequest.h"
#include "entities/navigation/NavmeshSeeker.h"
#include "tests/entities/navigation/NavTestMeshes.h"

#ifdef NOX_HAVE_DETOUR
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#endif

using engine::Vector3;

namespace {

// Each timed iteration runs this many queries, so a query count is a whole multiple of it and the
// count divided by it gives the number of passes.
constexpr int kPairs = 1000;

// A mesh with the start and end points drawn on it. Each scene is built once and then shared, so
// both path searches answer the same questions.
struct Scene {
    navtest::NavTestMesh mesh;
    std::vector<std::pair<Vector3, Vector3>> pairs;
};

// Finds the largest connected part by flood fill over the neighbour ids and returns its triangle
// indices. Drawing both ends of a pair from one part means that a route between them exists, so a
// failed search is not just a blocked goal.
std::vector<int32_t> LargestPart(const navtest::NavTestMesh& mesh) {
    std::vector<int32_t> part(mesh.triangles.size(), -1);
    std::vector<int32_t> best;
    for (size_t seed = 0; seed < mesh.triangles.size(); ++seed) {
        if (part[seed] >= 0) continue;
        std::vector<int32_t> members{static_cast<int32_t>(seed)};
        part[seed] = static_cast<int32_t>(seed);
        // The list is also the work queue: triangles appended in the body are visited later by the
        // same loop. It goes by index because push_back may reallocate the vector.
        for (size_t i = 0; i < members.size(); ++i) {
            for (int32_t n : mesh.triangles[members[i]].NeighdorIDs) {
                // A negative id marks an edge without a neighbour. The label is set at the moment
                // of queueing, so a triangle reachable over two edges enters the list once.
                if (n >= 0 && part[n] < 0) {
                    part[n] = static_cast<int32_t>(seed);
                    members.push_back(n);
                }
            }
        }
        // The strict comparison keeps the earlier part when two have the same size.
        if (members.size() > best.size()) best = std::move(members);
    }
    return best;
}

// Draws kPairs pairs from a fixed seed, so a rebuilt scene repeats its workload. The mesh must
// hold at least one triangle, since the upper bound of the index is the part's size minus one.
std::vector<std::pair<Vector3, Vector3>> Pairs(const navtest::NavTestMesh& mesh, uint32_t seed) {
    const std::vector<int32_t> part = LargestPart(mesh);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> pick(0, part.size() - 1);
    std::uniform_real_distribution<float> unit(0.1f, 0.9f);
    auto point = [&] {
        const NavmeshTriangle& t = mesh.triangles[part[pick(rng)]];
        float a = unit(rng), b = unit(rng);
        // Keeps the point inside the triangle, which needs a + b below 1. The comma makes b use
        // the new a, so the drawn b is dropped: 0.8 and 0.6 become a = 0.9 - 0.4 = 0.5 and b =
        // (0.9 - 0.5) * 0.5 = 0.2. The new sum is 0.9 less a quarter of the old a.
        if (a + b > 0.9f) a = 0.9f - a * 0.5f, b = (0.9f - a) * 0.5f;
        const Vector3 p = t.Points3D[0] + (t.Points3D[1] - t.Points3D[0]) * a + (t.Points3D[2] - t.Points3D[0]) * b;
        return p;
    };
    std::vector<std::pair<Vector3, Vector3>> pairs;
    // The language leaves the order of the two calls open, so another compiler may swap start and
    // end for the same seed.
    for (int i = 0; i < kPairs; ++i) pairs.emplace_back(point(), point());
    return pairs;
}

// The static local is built on first use and kept until exit, so its cost falls in the set-up of
// whichever benchmark asks first and not in a timed loop.
const Scene& GridScene() {
    static const Scene scene = [] {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pos(0, 104), size(1, 5);
        std::vector<char> blocked(105 * 105, 0);
        for (int i = 0; i < 90; ++i) {
            const int x = pos(rng), z = pos(rng), w = size(rng), h = size(rng);
            // Rectangles may overlap, and are cut at the field's edge: x = 103 with w = 5 blocks
            // columns 103 and 104.
            for (int r = z; r < std::min(105, z + h); ++r)
                for (int c = x; c < std::min(105, x + w); ++c) blocked[r * 105 + c] = 1;
        }
        Scene s;
        s.mesh = navtest::CellMesh(105, 105, 1, [&](int c, int r) { return blocked[r * 105 + c] != 0; }, 2);
        s.pairs = Pairs(s.mesh, 11);
        return s;
    }();
    return scene;
}

const Scene& CorridorScene() {
    static const Scene scene = [] {
        Scene s;
        s.mesh = navtest::SnakeCorridor(150, 61, 1, 2);
        s.pairs = Pairs(s.mesh, 13);
        return s;
    }();
    return scene;
}

// Maps the benchmark argument to a scene: 0 is the grid, any other value the corridor. SceneName
// must follow the same rule, as its strings are the keys main looks up.
const Scene& SceneByIndex(int64_t i) { return i == 0 ? GridScene() : CorridorScene(); }
const char* SceneName(int64_t i) { return i == 0 ? "grid" : "corridor"; }

// Queries per second measured by each benchmark, by (seeker, scene).
std::map<std::pair<std::string, std::string>, double> gRates;
// The text printed beside each rate, under the same keys. The queue benchmark also stores its
// lines here, as "queue" with the number of waiting requests.
std::map<std::pair<std::string, std::string>, std::string> gNotes;

// Stores the totals of one run for main's summary. The library may call a benchmark several times
// while it settles on an iteration count; each call overwrites the entry, so the last run remains.
void Record(benchmark::State& state, const std::string& seeker, const std::string& scene, double seconds,
            int64_t queries, int64_t found, double points, double length) {
    const double qps = queries / seconds;
    gRates[{seeker, scene}] = qps;
    char note[160];
    // Found is scaled back to one pass: 2,994 hits in 3,000 queries are 998 of 1000. The lower
    // bound of 1 on the divisor keeps the averages defined when no path was found.
    std::snprintf(note, sizeof note, "%lld of %d found, %.2f points and %.1f long per path",
                  static_cast<long long>(found / (queries / kPairs)), kPairs, points / std::max<int64_t>(found, 1),
                  length / std::max<int64_t>(found, 1));
    gNotes[{seeker, scene}] = note;
    state.counters["qps"] = qps;
    state.counters["found"] = static_cast<double>(found) / (queries / kPairs);
}

void BM_NavmeshSeeker(benchmark::State& state) {
    const Scene& scene = SceneByIndex(state.range(0));
    state.SetLabel(std::string(SceneName(state.range(0))) + ", " + std::to_string(scene.mesh.triangles.size()) +
                   " triangles");
    NavmeshSeeker seeker;
    scene.mesh.Install(seeker);
    std::vector<Vector3> path;
    int64_t queries = 0, found = 0;
    double points = 0, length = 0;
    // A clock of its own around the loop supplies the seconds for Record, which works out the rate
    // kept for the summary.
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& [a, b] : scene.pairs) {
            if (seeker.Seek(a, b, 0, path) == SeekerStatuCode::Success) {
                ++found;
                points += static_cast<double>(path.size());
                // Writing the bound as i + 1 < size keeps an empty path from wrapping the unsigned
                // size. This sum is inside the timed loop, as is its counterpart in BM_Detour, so
                // both sides carry such a cost.
                for (size_t i = 0; i + 1 < path.size(); ++i) length += Vector3::Distance(path[i], path[i + 1]);
            }
            benchmark::DoNotOptimize(path.data());
        }
        queries += kPairs;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.SetItemsProcessed(queries);
    Record(state, "NavmeshSeeker", SceneName(state.range(0)), seconds, queries, found, points, length);
}
BENCHMARK(BM_NavmeshSeeker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef NOX_HAVE_DETOUR
struct DetourMesh {
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    // The query refers to the mesh, so it goes first. Both free functions accept null, which
    // matters when BuildDetour gives up before the query exists.
    ~DetourMesh() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(nav);
    }
};

// Converts the test mesh into a single Detour tile with a query on it, or returns null if a step
// fails.
std::unique_ptr<DetourMesh> BuildDetour(const navtest::NavTestMesh& mesh) {
    const float cs = 0.25f, ch = 0.25f;
    const float bmin[3] = {mesh.rect.xMin(), -1, mesh.rect.yMin()};
    const float bmax[3] = {mesh.rect.xMax(), 1, mesh.rect.yMax()};
    std::vector<unsigned short> verts;
    for (const Vector3& v : mesh.vertices) {
        // Detour takes vertices as unsigned steps from bmin, and adding 0.5 before the truncating
        // cast rounds to the nearest step. With steps of 0.25, an offset of 3 gives 12.5 and so
        // 12; a height of 0 over a floor of -1 gives 4.
        verts.push_back(static_cast<unsigned short>((v.x - bmin[0]) / cs + 0.5f));
        verts.push_back(static_cast<unsigned short>((v.y - bmin[1]) / ch + 0.5f));
        verts.push_back(static_cast<unsigned short>((v.z - bmin[2]) / cs + 0.5f));
    }
    // Corners and neighbour slots as they are: edge j runs from corner j to corner j + 1 and
    // its neighbour is our slot j.
    std::vector<unsigned short> polys;
    for (size_t t = 0; t < mesh.corners.size(); ++t) {
        for (int32_t c : mesh.corners[t]) polys.push_back(static_cast<unsigned short>(c));
        // Each polygon takes 2 * nvp = 6 entries, three corners and then three neighbours. 0xffff
        // marks a border edge. Detour reads any neighbour value with the top bit set as a border
        // or portal, so triangle ids must stay below 32,768; the full grid has 105 * 105 * 2 =
        // 22,050.
        for (int32_t n : mesh.triangles[t].NeighdorIDs) polys.push_back(n < 0 ? 0xffff : static_cast<unsigned short>(n));
    }
    // The default query filter passes polygons that have at least one flag set, so zero here would
    // make the whole mesh impassable. Area 0 has the default cost of 1, which leaves plain
    // distance as the path cost.
    std::vector<unsigned short> flags(mesh.triangles.size(), 1);
    std::vector<unsigned char> areas(mesh.triangles.size(), 0);

    // Zeroed first, so there are no detail meshes or off-mesh links; Detour then makes its own
    // detail triangles from the polygons.
    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = static_cast<int>(mesh.vertices.size());
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(mesh.triangles.size());
    params.nvp = 3;
    params.walkableHeight = 2;
    params.walkableRadius = 0;
    params.walkableClimb = 1;
    dtVcopy(params.bmin, bmin);
    dtVcopy(params.bmax, bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    auto out = std::make_unique<DetourMesh>();
    out->nav = dtAllocNavMesh();
    // With this flag the mesh owns the data once init succeeds. After a failure it still belongs
    // to this function, hence the dtFree.
    if (dtStatusFailed(out->nav->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    out->query = dtAllocNavMeshQuery();
    // 65535 is the largest node pool that Detour's 16-bit node indices allow. A smaller pool could
    // run out on a long search and yield partial paths.
    if (dtStatusFailed(out->query->init(out->nav, 65535))) return nullptr;
    return out;
}

void BM_Detour(benchmark::State& state) {
    const Scene& scene = SceneByIndex(state.range(0));
    state.SetLabel(std::string(SceneName(state.range(0))) + ", " + std::to_string(scene.mesh.triangles.size()) +
                   " polygons");
    const auto detour = BuildDetour(scene.mesh);
    if (!detour) {
        state.SkipWithError("Detour mesh build failed");
        return;
    }
    dtQueryFilter filter;
    // Half extents of the search box: narrow in x and z so that it picks the polygon under the
    // point, tall in y to tolerate a height difference.
    const float extents[3] = {0.01f, 2, 0.01f};
    struct Query {
        float a[3], b[3];
        dtPolyRef ra = 0, rb = 0;
    };
    std::vector<Query> queries;
    for (const auto& [a, b] : scene.pairs) {
        Query q{{a.x, a.y, a.z}, {b.x, b.y, b.z}};
        float nearest[3];
        // If no polygon is found the ref stays 0, findPath rejects it and the pair counts as not
        // found. The snapped point is ignored, and the search uses the original coordinates.
        detour->query->findNearestPoly(q.a, extents, &filter, &q.ra, nearest);
        detour->query->findNearestPoly(q.b, extents, &filter, &q.rb, nearest);
        queries.push_back(q);
    }
    constexpr int kMaxPolys = 16384;
    std::vector<dtPolyRef> polys(kMaxPolys), straightRefs(kMaxPolys);
    std::vector<float> straight(kMaxPolys * 3);
    std::vector<unsigned char> straightFlags(kMaxPolys);
    int64_t count = 0, found = 0;
    double points = 0, length = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const Query& q : queries) {
            int polyCount = 0, straightCount = 0;
            const dtStatus s = detour->query->findPath(q.ra, q.rb, q.a, q.b, &filter, polys.data(), &polyCount, kMaxPolys);
            if (dtStatusSucceed(s) && polyCount > 0) {
                detour->query->findStraightPath(q.a, q.b, polys.data(), polyCount, straight.data(), straightFlags.data(),
                                                straightRefs.data(), &straightCount, kMaxPolys);
                // Detour also reports success for a path that stops short of the goal or was cut
                // to fit the buffer. Requiring the last polygon to be the goal's keeps both out of
                // the count.
                if (!(s & DT_PARTIAL_RESULT) && polys[polyCount - 1] == q.rb) {
                    ++found;
                    points += straightCount;
                    for (int i = 0; i + 1 < straightCount; ++i)
                        length += dtVdist(&straight[i * 3], &straight[(i + 1) * 3]);
                }
            }
            benchmark::DoNotOptimize(straight.data());
        }
        count += kPairs;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.SetItemsProcessed(count);
    Record(state, "Detour", SceneName(state.range(0)), seconds, count, found, points, length);
}
BENCHMARK(BM_Detour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

// Queue latency: N requests queued at once on the grid scene's processor with its real seek
// thread (one answer per pass of about 10 ms); reports the mean and the last request's wait.
void BM_QueueLatency(benchmark::State& state) {
    const int waiting = static_cast<int>(state.range(0));
    const Scene& scene = GridScene();
    NaviRequest processor;
    processor.UpdateData("bench", scene.mesh.triangles, {}, scene.mesh.grid, scene.mesh.rect, scene.mesh.step);
    double meanMs = 0, lastMs = 0;
    for (auto _ : state) {
        std::vector<int32_t> tickets;
        const auto begin = std::chrono::steady_clock::now();
        // The clock starts before the first request is queued, so each wait is measured from the
        // start of the batch. At about 10 ms an answer, 50 requests would give a last wait near
        // 500 ms and a mean near 255 ms.
        for (int i = 0; i < waiting; ++i) {
            const auto& [a, b] = scene.pairs[i % kPairs];
            tickets.push_back(processor.Request("bench", a, b, false));
        }
        double sum = 0;
        size_t next = 0;
        while (next < tickets.size()) {
            // Tickets are taken in request order, so an answer that came early is timed when all
            // those before it are in. The inner loop drains whatever is ready before the next
            // sleep, and the sleep limits the resolution to 200 microseconds or somewhat more.
            while (next < tickets.size() && processor.HasTicket(tickets[next])) {
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
                sum += ms;
                lastMs = ms;
                (void)processor.GetPathData(tickets[next]);
                ++next;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        meanMs = sum / waiting;
    }
    state.counters["mean_ms"] = meanMs;
    state.counters["last_ms"] = lastMs;
    char note[96];
    std::snprintf(note, sizeof note, "mean %.1f ms, last %.1f ms", meanMs, lastMs);
    gNotes[{"queue", std::to_string(waiting)}] = note;
}
// One iteration is one whole batch. Real time is used because this thread mostly sleeps, and its
// CPU time would hide the wait.
BENCHMARK(BM_QueueLatency)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Runs the benchmarks first and then prints a summary from the two maps, which the benchmarks fill
// as they run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nPath search over the same meshes and %d start/end pairs\n", kPairs);
    for (const char* scene : {"grid", "corridor"}) {
        const auto ours = gRates.find({"NavmeshSeeker", scene});
        const auto base = gRates.find({"Detour", scene});
        // A benchmark left out by a command-line filter, or a Detour build that failed, leaves no
        // entry, so its row is skipped.
        if (ours != gRates.end())
            std::printf("  %-9s NavmeshSeeker %10.0f queries/s  (%s)\n", scene, ours->second,
                        gNotes[{"NavmeshSeeker", scene}].c_str());
        if (base != gRates.end())
            std::printf("  %-9s Detour        %10.0f queries/s  (%s)\n", scene, base->second,
                        gNotes[{"Detour", scene}].c_str());
        // The ratio needs both rates; above 1 means NavmeshSeeker answered more queries per
        // second.
        if (ours != gRates.end() && base != gRates.end())
            std::printf("  %-9s ratio NavmeshSeeker / Detour = %.2f\n", scene, ours->second / base->second);
    }
#ifndef NOX_HAVE_DETOUR
    std::printf("  Detour is not installed (librecast-dev): no baseline measured\n");
#endif
    // These strings must match the arguments registered for BM_QueueLatency; a count missing here
    // would be measured but not listed in this summary.
    for (const char* n : {"50", "200", "1000"}) {
        const auto it = gNotes.find({"queue", n});
        if (it != gNotes.end()) std::printf("  queue latency with %4s waiting: %s\n", n, it->second.c_str());
    }
    return 0;
}
