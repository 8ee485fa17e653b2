#pragma once
// The occlusion file of a map ("data/occlus/<map id>.txt"): reading it, and writing it for the
// tools and tests that produce one.
//
// Layout (little-endian): int32 box count; per box 3 x float32 position, 3 x float32 collider
// size, int32 renderer count; per renderer a string (int32 byte length + UTF-8: the name or
// hierarchy path of a scene object), int32 depth and that many int32 child indices. Pure and
// thread-safe.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Vector.h"

struct OcclusionRendererEntry {
    std::string path;
    std::vector<int32_t> childIndices;  // the child to descend to at each level
};

struct OcclusionBoxEntry {
    engine::Vector3 position;
    engine::Vector3 size;
    std::vector<OcclusionRendererEntry> renderers;
};

struct OcclusionFileData {
    int32_t count = 0;  // the header's box count (0 when it could not be read)
    std::vector<OcclusionBoxEntry> boxes;  // the boxes read whole, in file order
};

class OcclusionFileReader {
public:
    // Smallest encoding of one box (position, size, renderer count) and of one renderer
    // entry (empty path, depth 0).
    static constexpr int64_t kMinBoxBytes = 7 * 4;
    static constexpr int64_t kMinRendererBytes = 2 * 4;

    // Reads boxes in order until the file's count is reached or a fault is met: a file that
    // ends early, a negative count, length or depth, or a count that cannot fit in the bytes
    // left (checked before anything is made for it). Returns true when the whole count was
    // read; on a fault false, error says what was wrong and where, and out keeps the boxes
    // read whole before it. Bytes after the last box are ignored.
    static bool Read(std::span<const uint8_t> bytes, OcclusionFileData& out, std::string* error = nullptr);

    static std::vector<uint8_t> Write(const std::vector<OcclusionBoxEntry>& boxes);
};
