#pragma once
// Mesh data: vertices, triangles (three 32-bit vertex indices each) in one or more sub-meshes,
// two uv sets, colours, normals and tangents, with local bounds. Held by shared_ptr; mesh
// filters and mesh colliders share it. Destroy marks a mesh made in code gone at once (as a
// material); LiveCount counts the meshes that exist, so owners can be checked for leaks.
// Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Mesh : public Object {
public:
    Mesh() { ++liveCount_; }
    explicit Mesh(std::string name) : name_(std::move(name)) { ++liveCount_; }
    ~Mesh() override { --liveCount_; }
    // Meshes that exist now.
    static int64_t LiveCount() { return liveCount_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replaces the vertices and recomputes the bounds. Triangles that would then point past
    // the vertices are dropped with an error.
    void SetVertices(std::vector<Vector3> v);
    // Every triangle of every sub-mesh, sub-mesh after sub-mesh.
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Makes the mesh one sub-mesh of these triangles. Refused with an error (the triangles
    // stay) when the count is not a multiple of 3 or an index is outside the vertices.
    bool SetTriangles(std::vector<int32_t> t);
    // The triangles of one sub-mesh; refused with an error as above, or when submesh is
    // outside 0..subMeshCount-1.
    bool SetTriangles(std::vector<int32_t> t, int32_t submesh);
    // The triangles of one sub-mesh (empty outside the range).
    const std::vector<int32_t>& GetTriangles(int32_t submesh) const;
    int32_t subMeshCount() const { return static_cast<int32_t>(subMeshes_.size()); }
    // Grows with empty sub-meshes or drops the last ones (a count below 1 is taken as 1).
    void SetSubMeshCount(int32_t count);
    const std::vector<Vector2>& uv() const { return uv_; }
    // Refused with an error unless there is one per vertex (or none).
    bool SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    bool SetColors(std::vector<Color> colors);
    const std::vector<Vector3>& normals() const { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    bool SetTangents(std::vector<Vector4> tangents);
    // The second texture coordinate set.
    const std::vector<Vector2>& uv2() const { return uv2_; }
    bool SetUV2(std::vector<Vector2> uv2);

    size_t vertexCount() const { return vertices_.size(); }
    // Changes whenever the vertices or triangles change (colliders rebuild their caches).
    uint64_t geometryRevision() const { return revision_; }
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles (left-handed: clockwise faces the viewer).
    void RecalculateNormals();
    void Clear();

protected:
    void OnDestroyRequested() override { MarkDestroyed(); }
    void OnDestroyImmediate() override { MarkDestroyed(); }

private:
    static bool ValidTriangles(const std::string& name, const std::vector<int32_t>& t, size_t vertexCount);
    void JoinSubMeshes();
    template <class T>
    bool SetPerVertex(std::vector<T>& field, std::vector<T> values, const char* what);
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int32_t> triangles_;
    std::vector<std::vector<int32_t>> subMeshes_ = std::vector<std::vector<int32_t>>(1);
    static inline int64_t liveCount_ = 0;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv2_;
    Bounds bounds_;
    uint64_t revision_ = 0;
};

}  // namespace engine
