// Occlusion boxes.
//
// The file is read first (OcclusionFileReader checks every count against the bytes left), and
// then the boxes read whole are built in file order, so a hostile count never makes objects.
// The caches live in one map keyed by the box node's instance id; each entry carries its own
// faded flag, and the faded entries are also listed, so that the per-frame calls of the
// camera (SetOcclusion of a faded box, Resume with nothing faded) are a lookup or a test of an
// empty list.
#include "world/scene/OcclusionBoxHelper.h"

#include <algorithm>
#include <cctype>

#include "core/config/AppPath.h"
#include "core/scene/LayerHelper.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/parts/RenderCacheHelper.h"
#include "presentation/parts/ShaderPropertyHelpr.h"
#include "resources/FileProxy.h"
#include "world/scene/OcclusionBox.h"
#include "world/scene/OcclusionFileReader.h"
#include "world/scene/SceneMapFile.h"


// A std::map does not move its entries when others are inserted, which is what allows
// currentOcclusion to hold plain pointers to them. Another container, or erasing single entries,
// would break those pointers.
std::map<int32_t, OcclusionBoxHelper::Entry>& OcclusionBoxHelper::cacheOcclusionObj() {
    static std::map<int32_t, Entry> caches;
    return caches;
}

std::vector<OcclusionBoxHelper::Entry*>& OcclusionBoxHelper::currentOcclusion() {
    static std::vector<Entry*> faded;
    return faded;
}

std::shared_ptr<engine::Material>& OcclusionBoxHelper::transparentSlot() {
    static std::shared_ptr<engine::Material> material;
    return material;
}

const std::shared_ptr<engine::Material>& OcclusionBoxHelper::transparent() {
    std::shared_ptr<engine::Material>& material = transparentSlot();
    if (!material) {
        material = RenderCacheHelper::MakeTransparentMaterial("OcclusionBoxHelper");
        material->SetName("OcclusionTransparent");
    }
    return material;
}

std::string OcclusionBoxHelper::RelativePath(const std::string& mapid) {
    return SceneMapFile::RelativePath(SceneMapFile::kOcclusion, mapid);
}

void OcclusionBoxHelper::Parse(const std::string& mapid) {
    const std::optional<SceneMapFile::Paths> paths = SceneMapFile::PathsOf(SceneMapFile::kOcclusion, mapid);
    if (!paths) {
        engine::Debug::LogError("OcclusionBoxHelper: map id \"" + mapid + "\" is not a single file name; no occlusion boxes are read");
        return;
    }
    LoadOcclusData(paths->whole, paths->relative);
    // Runs even when no file was found, because the scene may bring its own root with boxes to
    // cache.
    Initilize();
}

void OcclusionBoxHelper::LoadOcclusData(const std::string& wholePath, const std::string& relativePath) {
    // A map without an occlusion file is normal and stays silent; only a file that exists but
    // cannot be read is logged.
    if (!VelaFile::FileProxy::IsFileExists(wholePath, relativePath)) return;
    std::optional<VelaFile::FileProxy::Bytes> bytes = VelaFile::FileProxy::LoadFileBytes(wholePath, relativePath);
    if (!bytes) {
        engine::Debug::LogError("LoadOcclusData Error: " + relativePath + " could not be read");
        return;
    }
    LoadOcclusData(std::vector<uint8_t>(bytes->begin(), bytes->end()));
}

void OcclusionBoxHelper::LoadOcclusData(const std::vector<uint8_t>& bytes) {
    OcclusionFileData data;
    std::string error;
    const bool whole = OcclusionFileReader::Read(bytes, data, &error);
    // A fault does not stop the work by itself: with a positive count, the boxes that were read
    // are still built and the error is logged at the end.
    if (data.count <= 0) {  // no box, or not even a count that could be used
        if (!whole) engine::Debug::LogError("LoadOcclusData Error: " + error);
        return;
    }
    // This also makes a second load harmless while the root of the first still exists.
    if (engine::GameObject::Find(kRootName)) return;  // the scene brings its own boxes
    const int32_t layer = LayerHelper::OcclusionMask();
    engine::GameObject* root = engine::GameObject::Create(kRootName);
    root->SetLayer(layer);
    for (const OcclusionBoxEntry& entry : data.boxes) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->SetLayer(layer);
        box->transform()->SetParent(root->transform(), true);
        box->transform()->SetPosition(entry.position);
        box->AddComponent<engine::BoxCollider>()->SetSize(entry.size);
        auto* occlusion = box->AddComponent<OcclusionBox>();
        std::vector<engine::Ref<engine::Renderer>> renderers(entry.renderers.size());
        for (size_t i = 0; i < entry.renderers.size(); ++i) {
            const OcclusionRendererEntry& r = entry.renderers[i];
            engine::GameObject* found = r.path.empty() ? nullptr : engine::GameObject::Find(r.path);
            // An empty path and one that finds nothing are treated alike, and the child indices
            // are then followed from "Static".
            if (!found) found = engine::GameObject::Find("Static");
            // The current box already exists at this point, but its component has no renderers
            // yet, so Initilize passes over it. Boxes finished earlier stay.
            if (!found) {
                engine::Debug::LogWarning("LoadOcclusData: \"" + r.path +
                                          "\" names no object and there is no \"Static\"; the remaining boxes are not made");
                return;
            }
            engine::Transform* at = found->transform();
            // An index out of range is skipped and the walk goes on from the same node: under a
            // node with two children, the indices 2, 0 lead to its first child.
            for (int32_t index : r.childIndices)
                if (index >= 0 && index < at->childCount()) at = at->GetChild(index);
            // When the object has no renderer the slot stays empty, and Initilize skips it.
            renderers[i] = at->gameObject()->GetComponent<engine::Renderer>();
        }
        occlusion->Renderers = std::move(renderers);
    }
    if (!whole) engine::Debug::LogError("LoadOcclusData Error: " + error);
}

void OcclusionBoxHelper::Initilize() {
    engine::GameObject* root = engine::GameObject::Find(kRootName);
    if (!root) return;
    const std::shared_ptr<engine::Material>& shared = transparent();
    const int32_t colorId = ShaderPropertyHelpr::getPropertyId("_Color");
    // Only direct children of the root are considered. The key is the instance id of the child's
    // transform, so SetOcclusion must be given that same transform, not a node below it.
    for (engine::Transform* child : root->transform()->children()) {
        auto* box = child->gameObject()->GetComponent<OcclusionBox>();
        if (!box || box->Renderers.empty()) continue;
        // Replacing a cached entry could lose the state of a running fade, so calling this again
        // only adds new boxes.
        if (cacheOcclusionObj().count(child->GetInstanceID())) continue;
        Entry entry;
        entry.node = child;
        for (const engine::Ref<engine::Renderer>& ref : box->Renderers) {
            engine::Renderer* renderer = ref.get();
            if (!renderer) continue;
            // The cache takes the renderer's materials at this moment as the ones to give back
            // later, so it must be made while the renderer still shows its own.
            auto cache = std::make_unique<OcclusionBoxCache>(renderer, shared);
            // The shared material shows the texture of the slot filled last, at the faded alpha.
            for (const std::shared_ptr<engine::Material>& own : cache->normals) {
                shared->SetMainTexture(own ? own->mainTexture() : nullptr);
                shared->SetColor(engine::Shader::PropertyName(colorId), engine::Color(1, 1, 1, OcclusionBoxCache::kFadedAlpha));
            }
            entry.caches.push_back(std::move(cache));
        }
        // Stored even when none of the renderers was alive; fading such a box then only sets its
        // flag.
        cacheOcclusionObj().emplace(child->GetInstanceID(), std::move(entry));
    }
    // A box is listed at most once, since SetOcclusion turns faded ones away. Room for every known
    // box therefore keeps its push_back from allocating during play.
    currentOcclusion().reserve(cacheOcclusionObj().size());
}

void OcclusionBoxHelper::SetOcclusion(engine::Transform* node) {
    if (!node) return;
    auto at = cacheOcclusionObj().find(node->GetInstanceID());
    // Covers the usual frame, in which the ray still meets the same box: returning here keeps the
    // fade from starting over and the entry from being listed twice.
    if (at == cacheOcclusionObj().end() || at->second.faded) return;
    Entry& entry = at->second;
    for (auto& cache : entry.caches) cache->Transparent();
    entry.faded = true;
    // The address stays valid until Clear empties the map.
    currentOcclusion().push_back(&entry);
}

void OcclusionBoxHelper::Resume() {
    std::vector<Entry*>& faded = currentOcclusion();
    if (faded.empty()) return;
    // The flags are reset together with the list; an entry left marked as faded would never fade
    // again.
    for (Entry* entry : faded) {
        for (auto& cache : entry->caches) cache->Resume();
        entry->faded = false;
    }
    faded.clear();
}

void OcclusionBoxHelper::Clear() {
    // Unlike Resume, this gives no materials back to the renderers; call Resume first if they are
    // to stay in view.
    for (auto& [id, entry] : cacheOcclusionObj())
        for (auto& cache : entry.caches) cache->Clear();
    cacheOcclusionObj().clear();
    // These pointers refer to the entries just destroyed, so the list must be emptied along with
    // the map.
    currentOcclusion().clear();
    transparentSlot().reset();  // made again for the next map, in the engine of that map
}

bool OcclusionBoxHelper::IsCached(const engine::Transform* node) {
    return node && cacheOcclusionObj().count(node->GetInstanceID()) > 0;
}

bool OcclusionBoxHelper::IsFaded(const engine::Transform* node) {
    if (!node) return false;
    auto at = cacheOcclusionObj().find(node->GetInstanceID());
    return at != cacheOcclusionObj().end() && at->second.faded;
}
