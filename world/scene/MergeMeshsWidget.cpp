// Mesh merging.
//
// Two passes over the mesh filters of the object and its active descendants (the object's own
// filter excluded): the first counts vertices, indices and the optional channels, the second
// copies them into arrays allocated once. A channel is kept only when every piece has it (its
// total equals the vertex total), so the merged channels always line up with the vertices.
// Pieces are brought into the merging object's space by (its world-to-local) x (the piece's
// local-to-world).
//
// The engine layer has no rigid bodies, so DisableGameObjects switches off each piece's own
// object.
#include "world/scene/MergeMeshsWidget.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"

// The deferred path must enable the component because a finished merge disables it, and a pending
// merge is picked up by Start or Update.
void MergeMeshsWidget::Merge(bool immediate) {
    if (immediate) {
        merge();
        return;
    }
    mMerge = true;
    SetEnabled(true);
}

// The pending flag is initially true, so a component on which nobody calls Merge still merges once
// here.
void MergeMeshsWidget::Start() {
    if (mMerge) merge();
}

void MergeMeshsWidget::Update() {
    if (mMerge) merge();
}

void MergeMeshsWidget::merge() {
    // Cleared before any work, so a request is handled once whether Start or Update gets to it
    // first, and an early return below does not make Update try again every frame.
    mMerge = false;
    engine::GameObject* self = gameObject();
    mName = self->name();
    mFilter = self->GetComponent<engine::MeshFilter>();
    mTrans = self->transform();
    // Must come before the search for filters: that search skips inactive objects, so pieces the
    // last merge switched off have to be active again to be found.
    Clear();

    std::vector<engine::MeshFilter*> filters = self->GetComponentsInChildren<engine::MeshFilter>(false);
    std::vector<engine::MeshFilter*> pieces;
    // The own filter holds the merged result; counting it as a piece would merge the previous
    // output into the new one.
    for (engine::MeshFilter* f : filters)
        if (f != mFilter.get()) pieces.push_back(f);
    if (pieces.empty()) return;

    size_t vertices = 0, indices = 0, normals = 0, tangents = 0, colors = 0, uv = 0, uv2 = 0;
    std::vector<engine::MeshFilter*> merged;
    for (engine::MeshFilter* f : pieces) {
        // A static piece is reported and left out, keeping its object and renderer as they are;
        // the remaining pieces are still merged.
        if (f->gameObject()->isStatic()) {
            engine::Debug::LogError("the gameobject is static: " + f->gameObject()->name());
            continue;
        }
        const std::shared_ptr<engine::Mesh>& m = f->sharedMesh();
        // Filled only while empty, so a material set beforehand, or taken by an earlier merge, is
        // kept.
        if (!material)
            if (auto* r = f->gameObject()->GetComponent<engine::Renderer>()) material = r->sharedMaterial();
        merged.push_back(f);
        if (!m) continue;
        vertices += m->vertexCount();
        indices += m->triangles().size();
        normals += m->normals().size();
        tangents += m->tangents().size();
        colors += m->colors().size();
        uv += m->uv().size();
        uv2 += m->uv2().size();
    }
    // Tests the vertex total rather than the list, since pieces without a mesh are listed but add
    // nothing. Returning here leaves the pieces and the mesh on the own filter alone.
    if (vertices == 0) {
        engine::Debug::LogWarning("not find non-static gameobject");
        return;
    }

    std::vector<engine::Vector3> outVertices, outNormals;
    std::vector<engine::Vector4> outTangents;
    std::vector<engine::Color> outColors;
    std::vector<engine::Vector2> outUv, outUv2;
    std::vector<int32_t> outIndices;
    outVertices.reserve(vertices);
    outIndices.reserve(indices);
    // For example, pieces of 4 and 6 vertices where only the first has uv give uv 4 against 10
    // vertices, so uv is dropped for the whole mesh. Keeping it would leave 6 vertices without a
    // value.
    const bool hasNormals = normals == vertices, hasTangents = tangents == vertices, hasColors = colors == vertices,
               hasUv = uv == vertices, hasUv2 = uv2 == vertices;
    if (hasNormals) outNormals.reserve(vertices);
    if (hasTangents) outTangents.reserve(vertices);
    if (hasColors) outColors.reserve(vertices);
    if (hasUv) outUv.reserve(vertices);
    if (hasUv2) outUv2.reserve(vertices);

    const engine::Matrix4x4 toLocal = self->transform()->worldToLocalMatrix();
    for (engine::MeshFilter* f : merged) {
        // Holds its own shared pointer, so the mesh stays alive while its arrays are copied.
        const std::shared_ptr<engine::Mesh> m = f->sharedMesh();
        if (!m || m->vertexCount() == 0) continue;
        engine::GameObject* piece = f->gameObject();
        if (AfterMerging != PostMerge::DestroyGameObjects) {
            if (auto* r = piece->GetComponent<engine::Renderer>()) {
                // Renderers are switched off in every mode except DestroyGameObjects, so the
                // pieces are not drawn on top of the merged mesh. They are remembered for Clear to
                // switch on again.
                r->SetEnabled(false);
                mDisabledRen.emplace_back(r);
            }
            if (AfterMerging == PostMerge::DisableGameObjects) mDisabledGO.emplace_back(piece);
        }
        const engine::Matrix4x4 M = toLocal * piece->transform()->localToWorldMatrix();
        // Taken before this piece's vertices are appended, so it is the position of its first
        // vertex in the merged array.
        const int32_t base = static_cast<int32_t>(outVertices.size());
        for (const engine::Vector3& v : m->vertices()) outVertices.push_back(M.MultiplyPoint3x4(v));
        if (hasNormals)
            for (const engine::Vector3& n : m->normals()) outNormals.push_back(M.MultiplyVector(n));
        // Only the direction is transformed; w is copied, as it holds the sign of the bitangent
        // and not a coordinate.
        if (hasTangents)
            for (const engine::Vector4& t : m->tangents())
                outTangents.emplace_back(M.MultiplyVector(engine::Vector3(t.x, t.y, t.z)), t.w);
        if (hasColors) outColors.insert(outColors.end(), m->colors().begin(), m->colors().end());
        if (hasUv) outUv.insert(outUv.end(), m->uv().begin(), m->uv().end());
        if (hasUv2) outUv2.insert(outUv2.end(), m->uv2().begin(), m->uv2().end());
        // Indices count from the piece's own first vertex and are shifted by base: after a first
        // piece of 4 vertices, index 2 of the second becomes 6.
        for (int32_t i : m->triangles()) outIndices.push_back(i + base);

        if (AfterMerging == PostMerge::DestroyRenderers) {
            if (auto* r = piece->GetComponent<engine::Renderer>()) engine::Object::Destroy(r);
        } else if (AfterMerging == PostMerge::DestroyGameObjects) {
            engine::Object::Destroy(piece);
            mDisabledGO.clear();
        }
    }
    // Objects are switched off only after the copy loop, once every piece has been read; a
    // reference that has become empty is skipped.
    for (const auto& go : mDisabledGO)
        if (go) go->SetActive(false);

    // A later merge refills the same mesh object, so holders of MergedMesh() see the new geometry
    // without fetching it again.
    if (!mMesh)
        mMesh = std::make_shared<engine::Mesh>(mName);
    else
        mMesh->Clear();
    mMesh->SetName(mName);
    // Vertices are set before the triangles that index them. A dropped channel is passed as an
    // empty array.
    mMesh->SetVertices(std::move(outVertices));
    mMesh->SetNormals(std::move(outNormals));
    mMesh->SetTangents(std::move(outTangents));
    mMesh->SetColors(std::move(outColors));
    mMesh->SetUV(std::move(outUv));
    mMesh->SetUV2(std::move(outUv2));
    mMesh->SetTriangles(std::move(outIndices));
    mMesh->RecalculateBounds();
    if (!mFilter) mFilter = self->AddComponent<engine::MeshFilter>();
    mFilter->SetSharedMesh(mMesh);
    // Stops further Update calls until Merge(false) enables the component again.
    SetEnabled(false);
}

// Undoes the last merge's switching off. The lists hold weak references, so pieces destroyed since
// then are skipped, and emptying the lists makes a second call harmless to objects switched off
// later by other code.
void MergeMeshsWidget::Clear() {
    for (const auto& go : mDisabledGO)
        if (go) go->SetActive(true);
    for (const auto& r : mDisabledRen)
        if (r) r->SetEnabled(true);
    mDisabledGO.clear();
    mDisabledRen.clear();
    if (!mRen && gameObject()) mRen = gameObject()->GetComponent<engine::Renderer>();
    if (mRen) mRen->SetEnabled(false);
}

// Clear runs first because it also looks up the own renderer, which is therefore destroyed even
// when no merge has run. The mesh filter is known only after a merge.
void MergeMeshsWidget::Release() {
    Clear();
    const bool playing = engine::Application::isPlaying();
    auto destroy = [playing](engine::Object* o) {
        if (!o) return;
        // Destroy is used during play and DestroyImmediate outside it, as in an editor scene.
        if (playing)
            engine::Object::Destroy(o);
        else
            engine::Object::DestroyImmediate(o);
    };
    destroy(mRen.get());
    destroy(mFilter.get());
    mRen.Reset();
    mFilter.Reset();
    mMesh.reset();
}
