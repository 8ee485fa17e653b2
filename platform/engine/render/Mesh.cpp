/*
 * Keeps a mesh's vertices, sub-mesh triangle lists and per-vertex arrays consistent as they are
 * replaced. Vertices come first, because triangles and per-vertex values are checked against the
 * current vertex count. triangles_ is the sub-mesh lists joined in order, and a change to either
 * has to reach the other. Setters check before they store, so a refused call changes nothing.
 */
#include "platform/engine/render/Mesh.h"

#include "platform/engine/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    ++revision_;
    // One bad index drops all triangles: going from 4 vertices to 3 with triangles 0,1,2, 0,2,3
    // fails on index 3. The sub-mesh count stays.
    for (int32_t i : triangles_)
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) {
            Debug::LogError("Mesh '" + name_ + "': triangles reference vertices that no longer exist; triangles cleared");
            triangles_.clear();
            for (auto& sub : subMeshes_) sub.clear();
            // Needed for correctness, as the clear above invalidated the iterators of this loop.
            break;
        }
    RecalculateBounds();
}

// An empty list passes, which is how triangles are removed. Negative indices are tested before the
// cast, which would turn them into huge values.
bool Mesh::ValidTriangles(const std::string& name, const std::vector<int32_t>& t, size_t vertexCount) {
    if (t.size() % 3 != 0) {
        Debug::LogError("Mesh '" + name + "': triangle index count " + std::to_string(t.size()) + " is not a multiple of 3");
        return false;
    }
    for (int32_t i : t)
        if (i < 0 || static_cast<size_t>(i) >= vertexCount) {
            Debug::LogError("Mesh '" + name + "': triangle index " + std::to_string(i) + " is outside the " +
                            std::to_string(vertexCount) + " vertices");
            return false;
        }
    return true;
}

bool Mesh::SetTriangles(std::vector<int32_t> t) {
    if (!ValidTriangles(name_, t, vertices_.size())) return false;
    // Copies into the single sub-mesh first; the next line moves t away.
    subMeshes_.assign(1, t);
    triangles_ = std::move(t);
    ++revision_;
    return true;
}

bool Mesh::SetTriangles(std::vector<int32_t> t, int32_t submesh) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogError("Mesh '" + name_ + "': sub-mesh " + std::to_string(submesh) + " is outside the " +
                        std::to_string(subMeshCount()) + " sub-meshes");
        return false;
    }
    if (!ValidTriangles(name_, t, vertices_.size())) return false;
    subMeshes_[static_cast<size_t>(submesh)] = std::move(t);
    JoinSubMeshes();
    return true;
}

const std::vector<int32_t>& Mesh::GetTriangles(int32_t submesh) const {
    // Gives the out-of-range case an object that outlives the call, since a reference is returned.
    static const std::vector<int32_t> kNone;
    if (submesh < 0 || submesh >= subMeshCount()) return kNone;
    return subMeshes_[static_cast<size_t>(submesh)];
}

// Dropping sub-meshes drops their triangles: lists of 6 and 3 indices cut to a count of 1 leave 6
// in triangles_.
void Mesh::SetSubMeshCount(int32_t count) {
    subMeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
    JoinSubMeshes();
}

// Rebuilds the joined list after a sub-mesh change and raises the revision, so callers need not do
// so themselves.
void Mesh::JoinSubMeshes() {
    triangles_.clear();
    for (const auto& sub : subMeshes_) triangles_.insert(triangles_.end(), sub.begin(), sub.end());
    ++revision_;
}

// An empty list clears the field. The revision stays, because these values don't alter the
// geometry that it tracks.
template <class T>
bool Mesh::SetPerVertex(std::vector<T>& field, std::vector<T> values, const char* what) {
    if (!values.empty() && values.size() != vertices_.size()) {
        Debug::LogError("Mesh '" + name_ + "': " + std::to_string(values.size()) + " " + what + " for " +
                        std::to_string(vertices_.size()) + " vertices");
        return false;
    }
    field = std::move(values);
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) { return SetPerVertex(uv_, std::move(uv), "uvs"); }
bool Mesh::SetColors(std::vector<Color> colors) { return SetPerVertex(colors_, std::move(colors), "colours"); }
bool Mesh::SetNormals(std::vector<Vector3> normals) { return SetPerVertex(normals_, std::move(normals), "normals"); }
bool Mesh::SetTangents(std::vector<Vector4> tangents) { return SetPerVertex(tangents_, std::move(tangents), "tangents"); }
bool Mesh::SetUV2(std::vector<Vector2> uv2) { return SetPerVertex(uv2_, std::move(uv2), "second uvs"); }

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from the first vertex rather than the origin: x values 5 and 7 give 5..7, not 0..7.
    Bounds b(vertices_[0], Vector3::zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Left unnormalised on purpose: its length is twice the face's area, which gives the
        // weighting. A right triangle with legs of 2 adds length 4, one with legs of 1 adds length
        // 1.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = v.normalized();
    normals_ = std::move(n);
}

// Leaves one empty sub-mesh, the same state as a new mesh; the name is kept.
void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    subMeshes_.assign(1, {});
    uv_.clear();
    colors_.clear();
    normals_.clear();
    tangents_.clear();
    uv2_.clear();
    bounds_ = Bounds();
    ++revision_;
}

}  // namespace engine
