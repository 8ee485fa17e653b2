// Navigation map files of any bytes: the reader either refuses them or returns data whose
// every index is in range; accepted data installs in a seeker and serves searches without
// reading out of range, and writes back to bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "entities/navigation/NavmeshSeeker.h"
#include "platform/engine/Log.h"
#include "world/scene/NavmeshMapReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    auto map = NavmeshMapReader::Read(std::span(data, size));
    if (!map) return 0;
    const int32_t n = static_cast<int32_t>(map->triangles.size());
    for (const NavmeshTriangle& t : map->triangles)
        for (int32_t id : t.NeighdorIDs)
            if (id < -1 || id >= n) std::abort();
    for (const auto& [key, list] : map->grid)
        for (int32_t p : list)
            if (p < 0 || p >= n) std::abort();
    const std::vector<uint8_t> again = NavmeshMapReader::Write(*map);
    auto back = NavmeshMapReader::Read(again);
    if (!back || back->triangles.size() != map->triangles.size() || back->grid != map->grid ||
        back->waypoints.size() != map->waypoints.size())
        std::abort();
    if (n > 2000) return 0;  // searches on huge meshes only slow the fuzzer down
    NavmeshSeeker seeker;
    const engine::Rect bounds = map->Bounds();
    seeker.SetData(std::move(map->triangles), std::move(map->grid), bounds, map->step);
    std::vector<engine::Vector3> path;
    const engine::Vector3 a(bounds.x + bounds.width * 0.25f, 0, bounds.y + bounds.height * 0.25f);
    const engine::Vector3 b(bounds.x + bounds.width * 0.75f, 0, bounds.y + bounds.height * 0.75f);
    (void)seeker.Seek(a, b, 0, path);
    (void)seeker.GetTriangle(engine::Vector3(bounds.x - 1, 0, bounds.y - 1));
    return 0;
}
