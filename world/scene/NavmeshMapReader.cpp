// Navigation map file reader and writer.
//
// The reader walks the bytes with a small cursor of its own instead of the byte buffer, so a
// fault is a value it reports (which field, at which byte offset), not an exception. Before a
// list is allocated its count is checked against the bytes left (each element needs at least
// its fixed part), so a hostile count cannot ask for more memory than the file holds. Every
// index the seek thread will follow (neighbours, grid entries) is checked against the
// triangle count, and every waypoint link against the waypoint ids, before the data is
// returned: the path-finding service never receives an index out of range.
#include "world/scene/NavmeshMapReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace {

// The position moves only after a length check, so it never passes the end and Left() cannot wrap
// below zero. The span is borrowed: the bytes must outlive the cursor.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    size_t Offset() const { return pos_; }
    size_t Left() const { return bytes_.size() - pos_; }
    bool Int(int32_t& out) { return fixed(out); }
    bool Float(float& out) { return fixed(out); }

private:
    template <class T>
    bool fixed(T& out) {
        // A read that does not fit changes neither out nor the position. The four-byte reads that
        // follow it therefore fail as well, which lets Read test only the last of a run of fields.
        if (Left() < sizeof(T)) return false;
        uint8_t raw[sizeof(T)];
        // The format is little-endian; so is every target of this client.
        std::memcpy(raw, bytes_.data() + pos_, sizeof(T));
        // Going through raw bytes keeps the read well defined at any alignment; the span may start
        // at any address.
        std::memcpy(&out, raw, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// The counterpart of Cursor: values are appended in the byte order of the machine, with the same
// widths that Cursor takes off again.
class Writer {
public:
    void Int(int32_t v) { put(v); }
    void Float(float v) { put(v); }
    std::vector<uint8_t> bytes;

private:
    template <class T>
    void put(T v) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }
};

// Id, corners and neighbours make 4 + 36 + 12 = 52 bytes. A triangle has no variable part, so this
// is its exact size; the cell and waypoint sizes below are only minimums, because their lists
// follow.
constexpr size_t kTriangleBytes = 4 + 9 * 4 + 3 * 4;
constexpr size_t kCellBytes = 8;       // key and entry count
constexpr size_t kWaypointBytes = 20;  // id, position, link count

}  // namespace

std::optional<NavmeshMapData> NavmeshMapReader::Read(std::span<const uint8_t> bytes, std::string* error) {
    Cursor in(bytes);
    // For a value that was read and then refused, the offset reported lies behind it; for a field
    // that did not fit, it is where that field starts.
    auto fail = [&](const std::string& what) -> std::optional<NavmeshMapData> {
        if (error) *error = what + " (byte " + std::to_string(in.Offset()) + " of " + std::to_string(bytes.size()) + ")";
        return std::nullopt;
    };
    auto ends = [&](const char* field) { return fail(std::string("the file ends inside ") + field); };

    NavmeshMapData data;
    if (!in.Int(data.step)) return ends("the header");
    if (!in.Float(data.xMax) || !in.Float(data.yMax) || !in.Float(data.xMin) || !in.Float(data.yMin))
        return ends("the header");
    // Must come before the grid size is worked out, which divides by the step.
    if (data.step <= 0) return fail("grid step " + std::to_string(data.step) + " is not positive");
    // Has to precede the order test: a NaN compares false with everything and would pass it.
    for (float v : {data.xMax, data.yMax, data.xMin, data.yMin})
        if (!std::isfinite(v)) return fail("the bounds hold a value that is not a finite number");
    if (data.xMax < data.xMin || data.yMax < data.yMin)
        return fail("the bounds are not ordered: x " + std::to_string(data.xMin) + ".." + std::to_string(data.xMax) +
                    ", z " + std::to_string(data.yMin) + ".." + std::to_string(data.yMax));
    // Worked out in double, so that huge bounds cannot overflow before the limit is applied. The
    // limit of 2^28 cells leaves the column count, the row count and the cell keys well inside
    // int32.
    const double cols = std::floor((static_cast<double>(data.xMax) - data.xMin) / data.step + 1);
    const double rows = std::floor((static_cast<double>(data.yMax) - data.yMin) / data.step + 1);
    if (cols * rows > static_cast<double>(kMaxGridCells))
        return fail("the grid of " + std::to_string(cols) + " x " + std::to_string(rows) + " cells is above the limit of " +
                    std::to_string(kMaxGridCells));

    int32_t count = 0;
    if (!in.Int(count)) return ends("the triangle count");
    // Dividing the bytes left, instead of multiplying the count, cannot overflow: with 520 bytes
    // left, at most 10 triangles pass.
    if (count < 0 || static_cast<size_t>(count) > in.Left() / kTriangleBytes)
        return fail("triangle count " + std::to_string(count) + " does not fit the " + std::to_string(in.Left()) +
                    " bytes left");
    data.triangles.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        // The results of the reads in this loop are not tested, because the count check has
        // already proved that 52 bytes are there for each triangle.
        in.Int(id);
        // Neighbour ids and grid entries can then be used directly as indices into the triangle
        // list.
        if (id != i) return fail("triangle " + std::to_string(i) + " has id " + std::to_string(id) + "; ids must equal their positions");
        engine::Vector3 p[3];
        for (auto& v : p) {
            in.Float(v.x), in.Float(v.y), in.Float(v.z);
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                return fail("triangle " + std::to_string(i) + " has a corner that is not a finite point");
        }
        NavmeshTriangle t(id, p[0], p[1], p[2]);
        for (int32_t k = 0; k < 3; ++k) {
            int32_t n = 0;
            in.Int(n);
            // Compared with the announced count, not with the triangles read so far, since a side
            // may name a triangle that comes later. With 10 triangles, -1 to 9 pass.
            if (n < -1 || n >= count)
                return fail("triangle " + std::to_string(i) + " side " + std::to_string(k) + " names neighbour " +
                            std::to_string(n) + "; the mesh has " + std::to_string(count) + " triangles");
            t.SetNeighbor(k, n);
        }
        data.triangles.push_back(std::move(t));
    }

    if (!in.Int(count)) return ends("the grid count");
    if (count < 0 || static_cast<size_t>(count) > in.Left() / kCellBytes)
        return fail("grid cell count " + std::to_string(count) + " does not fit the " + std::to_string(in.Left()) +
                    " bytes left");
    // count now holds the number of cells, so the limit for the entries is taken from the list
    // itself.
    const int32_t triangles = static_cast<int32_t>(data.triangles.size());
    data.grid.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t key = 0, entries = 0;
        // Not tested on its own: earlier cells may have used up the bytes with their entries, but
        // if the key does not fit, the entry count fails too and reports it.
        in.Int(key);
        if (!in.Int(entries)) return ends("a grid cell");
        // Once this passes, the entry reads below cannot run out of bytes.
        if (entries < 0 || static_cast<size_t>(entries) > in.Left() / 4)
            return fail("grid cell " + std::to_string(key) + " entry count " + std::to_string(entries) +
                        " does not fit the " + std::to_string(in.Left()) + " bytes left");
        // An existing cell is left untouched by try_emplace, so a repeated key is noticed before
        // anything is added to it.
        auto [cell, fresh] = data.grid.try_emplace(key);
        if (!fresh) return fail("grid cell key " + std::to_string(key) + " is repeated");
        cell->second.reserve(static_cast<size_t>(entries));
        for (int32_t e = 0; e < entries; ++e) {
            int32_t position = 0;
            in.Int(position);
            if (position < 0 || position >= triangles)
                return fail("grid cell " + std::to_string(key) + " lists triangle " + std::to_string(position) +
                            "; the mesh has " + std::to_string(triangles) + " triangles");
            cell->second.push_back(position);
        }
    }

    // Ending exactly here is valid. Even one byte more is taken as the start of a waypoint graph
    // and must then hold a complete count.
    if (in.Left() == 0) return data;  // no waypoint graph
    if (!in.Int(count)) return ends("the waypoint count");
    if (count < 0 || static_cast<size_t>(count) > in.Left() / kWaypointBytes)
        return fail("waypoint count " + std::to_string(count) + " does not fit the " + std::to_string(in.Left()) +
                    " bytes left");
    data.waypoints.reserve(static_cast<size_t>(count));
    std::unordered_set<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) {
        NavmeshMapWaypoint w;
        // Only the link count, the last of the five fields, is tested; it cannot succeed when an
        // earlier one did not fit.
        in.Int(w.id), in.Float(w.pos.x), in.Float(w.pos.y), in.Float(w.pos.z);
        int32_t links = 0;
        if (!in.Int(links)) return ends("a waypoint");
        if (!std::isfinite(w.pos.x) || !std::isfinite(w.pos.y) || !std::isfinite(w.pos.z))
            return fail("waypoint " + std::to_string(w.id) + " has a position that is not a finite point");
        if (!ids.insert(w.id).second) return fail("waypoint id " + std::to_string(w.id) + " is repeated");
        if (links < 0 || static_cast<size_t>(links) > in.Left() / 4)
            return fail("waypoint " + std::to_string(w.id) + " link count " + std::to_string(links) +
                        " does not fit the " + std::to_string(in.Left()) + " bytes left");
        w.links.resize(static_cast<size_t>(links));
        for (int32_t& link : w.links) in.Int(link);
        data.waypoints.push_back(std::move(w));
    }
    // Links need a second pass, because a waypoint may link to one stored after it: waypoint 5 may
    // come first and name 9. Only now does ids hold the whole set.
    for (const NavmeshMapWaypoint& w : data.waypoints)
        for (int32_t link : w.links)
            if (!ids.count(link))
                return fail("waypoint " + std::to_string(w.id) + " links to waypoint " + std::to_string(link) +
                            ", which the file does not hold");
    if (in.Left() != 0) return fail(std::to_string(in.Left()) + " bytes follow the waypoints");
    return data;
}

// The field order must stay in step with Read. Nothing is checked here, so data that breaks the
// rules of Read, such as an id that differs from its position, gives bytes that Read refuses.
std::vector<uint8_t> NavmeshMapReader::Write(const NavmeshMapData& data) {
    Writer out;
    out.Int(data.step);
    out.Float(data.xMax), out.Float(data.yMax), out.Float(data.xMin), out.Float(data.yMin);
    out.Int(static_cast<int32_t>(data.triangles.size()));
    for (const NavmeshTriangle& t : data.triangles) {
        out.Int(t.ID);
        for (const engine::Vector3& p : t.Points3D) out.Float(p.x), out.Float(p.y), out.Float(p.z);
        for (int32_t n : t.NeighdorIDs) out.Int(n);
    }
    // Cells in key order, so that one mesh always gives the same bytes.
    std::vector<int32_t> keys;
    keys.reserve(data.grid.size());
    for (const auto& [key, list] : data.grid) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    out.Int(static_cast<int32_t>(keys.size()));
    for (int32_t key : keys) {
        const auto& list = data.grid.at(key);
        out.Int(key);
        out.Int(static_cast<int32_t>(list.size()));
        for (int32_t p : list) out.Int(p);
    }
    // Without waypoints the file ends after the grid and no zero count is written; Read takes both
    // forms as an empty graph.
    if (!data.waypoints.empty()) {
        out.Int(static_cast<int32_t>(data.waypoints.size()));
        for (const NavmeshMapWaypoint& w : data.waypoints) {
            out.Int(w.id);
            out.Float(w.pos.x), out.Float(w.pos.y), out.Float(w.pos.z);
            out.Int(static_cast<int32_t>(w.links.size()));
            for (int32_t l : w.links) out.Int(l);
        }
    }
    // bytes is a member of a local object, which a plain return would copy; the move hands the
    // buffer over.
    return std::move(out.bytes);
}

// The added 1 gives a point on the far edge a column of its own: a width of 96 with step 8 gives
// 13 columns, and x = xMax falls in column 12. A width of 100 gives 13.5, cut to 13.
int32_t NavmeshMapReader::GridX(const NavmeshMapData& data) {
    return data.step > 0 ? static_cast<int32_t>((data.xMax - data.xMin) / data.step + 1) : 0;
}

int32_t NavmeshMapReader::GridZ(const NavmeshMapData& data) {
    return data.step > 0 ? static_cast<int32_t>((data.yMax - data.yMin) / data.step + 1) : 0;
}

// The y of the point is the map's z. With xMin and yMin 0, step 8 and 13 columns, the point (20,
// 30) lies in column 2, row 3, so its key is 2 + 3 * 13 = 41, provided the grid has more than 3
// rows.
int32_t NavmeshMapReader::CellKey(const NavmeshMapData& data, engine::Vector2 point) {
    if (data.step <= 0) return -1;
    // Floor, not a plain cast: a point just left of xMin must give column -1 and be refused, where
    // a cast would round it to 0.
    const double cx = std::floor((static_cast<double>(point.x) - data.xMin) / data.step);
    const double cz = std::floor((static_cast<double>(point.y) - data.yMin) / data.step);
    const int32_t gx = GridX(data), gz = GridZ(data);
    // Written as a negated "inside" test so that a NaN coordinate also ends up outside.
    if (!(cx >= 0 && cz >= 0 && cx < gx && cz < gz)) return -1;
    return static_cast<int32_t>(cx + cz * gx);
}

// Needs a positive step, the bounds and the triangles' boxes to be set beforehand. Ids are stored
// as entries, so they must equal the positions, as Read demands. Any earlier grid is dropped.
void NavmeshMapReader::BuildGrid(NavmeshMapData& data) {
    data.grid.clear();
    const int32_t gx = GridX(data), gz = GridZ(data);
    for (const NavmeshTriangle& t : data.triangles) {
        const engine::Rect& box = t.boxCollider;
        // Boxes are clipped to the grid; one that lies wholly outside gets a first index above its
        // last and is listed nowhere. With xMin 0 and step 8, a box from x = 5 to 17 covers
        // columns 0 to 2.
        const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor((box.xMin() - data.xMin) / data.step)));
        const int32_t x1 = std::min(gx - 1, static_cast<int32_t>(std::floor((box.xMax() - data.xMin) / data.step)));
        const int32_t z0 = std::max(0, static_cast<int32_t>(std::floor((box.yMin() - data.yMin) / data.step)));
        const int32_t z1 = std::min(gz - 1, static_cast<int32_t>(std::floor((box.yMax() - data.yMin) / data.step)));
        for (int32_t z = z0; z <= z1; ++z)
            for (int32_t x = x0; x <= x1; ++x) data.grid[x + z * gx].push_back(t.ID);
    }
}
