// nox-navmap: writes a map's navigation file ("data/map/<map>.txt") from a text mesh.
//
//   nox-navmap MESH OUT [--step N]
//
// MESH is a text file of lines (blank lines and lines starting with # are skipped):
//   v x y z              a vertex (world space, y up)
//   f a b c              a triangle of three vertices, numbered from 1 in file order
//   w id x y z [links]   a waypoint with the ids of the waypoints it links to
//   step N               the grid cell size (default 2; --step overrides)
// Triangles are wound so that the inside lies on the right of each side, linked to the
// triangles that share a side (two vertices), and listed in every grid cell their box touches.
// The file is read back with the client's own reader before the tool reports success.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "world/scene/NavmeshMapReader.h"

namespace {

int usage() {
    std::cerr << "usage: nox-navmap MESH OUT [--step N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string meshPath = argv[1], outPath = argv[2];
    int32_t step = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--step" && i + 1 < argc) {
            step = std::atoi(argv[++i]);
        } else {
            std::cerr << "nox-navmap: unknown option " << a << "\n";
            return usage();
        }
    }
    std::ifstream in(meshPath);
    if (!in) {
        std::cerr << "nox-navmap: cannot read " << meshPath << "\n";
        return 1;
    }
    std::vector<engine::Vector3> vertices;
    std::vector<std::array<int32_t, 3>> faces;
    NavmeshMapData data;
    data.step = 2;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream s(line);
        std::string kind;
        if (!(s >> kind) || kind[0] == '#') continue;
        bool ok = true;
        if (kind == "v") {
            engine::Vector3 v;
            ok = static_cast<bool>(s >> v.x >> v.y >> v.z);
            vertices.push_back(v);
        } else if (kind == "f") {
            std::array<int32_t, 3> f{};
            ok = static_cast<bool>(s >> f[0] >> f[1] >> f[2]);
            for (int32_t& i : f) {
                ok = ok && i >= 1 && i <= static_cast<int32_t>(vertices.size());
                i -= 1;
            }
            faces.push_back(f);
        } else if (kind == "w") {
            NavmeshMapWaypoint w;
            ok = static_cast<bool>(s >> w.id >> w.pos.x >> w.pos.y >> w.pos.z);
            for (int32_t link; s >> link;) w.links.push_back(link);
            data.waypoints.push_back(w);
        } else if (kind == "step") {
            ok = static_cast<bool>(s >> data.step) && data.step > 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "nox-navmap: " << meshPath << ":" << lineNo << ": cannot read \"" << line << "\"\n";
            return 1;
        }
    }
    if (step > 0) data.step = step;
    if (faces.empty()) {
        std::cerr << "nox-navmap: " << meshPath << " has no triangles\n";
        return 1;
    }

    float xMin = std::numeric_limits<float>::max(), zMin = xMin, xMax = -xMin, zMax = -xMin;
    for (const auto& v : vertices) {
        xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x);
        zMin = std::min(zMin, v.z), zMax = std::max(zMax, v.z);
    }
    data.xMin = xMin, data.xMax = xMax, data.yMin = zMin, data.yMax = zMax;

    std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<int32_t, int32_t>>> sides;
    for (size_t t = 0; t < faces.size(); ++t) {
        auto& f = faces[t];
        const auto &a = vertices[f[0]], &b = vertices[f[1]], &c = vertices[f[2]];
        const float cross = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
        if (cross > 0) std::swap(f[1], f[2]);
        data.triangles.emplace_back(static_cast<int32_t>(t), vertices[f[0]], vertices[f[1]], vertices[f[2]]);
        for (int i = 0; i < 3; ++i) {
            const int32_t p = f[i], q = f[(i + 1) % 3];
            sides[{std::min(p, q), std::max(p, q)}].push_back({static_cast<int32_t>(t), i});
        }
    }
    for (const auto& [key, list] : sides) {
        if (list.size() > 2) {
            std::cerr << "nox-navmap: the side between vertices " << key.first + 1 << " and " << key.second + 1
                      << " is shared by " << list.size() << " triangles\n";
            return 1;
        }
        if (list.size() != 2) continue;
        data.triangles[list[0].first].SetNeighbor(list[0].second, list[1].first);
        data.triangles[list[1].first].SetNeighbor(list[1].second, list[0].first);
    }
    NavmeshMapReader::BuildGrid(data);

    const std::vector<uint8_t> bytes = NavmeshMapReader::Write(data);
    std::string error;
    if (!NavmeshMapReader::Read(bytes, &error)) {
        std::cerr << "nox-navmap: the map would be refused: " << error << "\n";
        return 1;
    }
    std::ofstream out(outPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "nox-navmap: cannot write " << outPath << "\n";
        return 1;
    }
    std::cout << "nox-navmap: " << outPath << ": " << data.triangles.size() << " triangles, " << data.grid.size()
              << " cells, " << data.waypoints.size() << " waypoints, " << bytes.size() << " bytes\n";
    return 0;
}
