// Occlusion boxes: the occlusion file (reading, building the boxes, the "Static" fallback and
// its stop, child indices, truncated and hostile files), the fade and restore of the renderers
// a box hides, and the player camera fading the box between it and its target.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/config/AppPath.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "world/camera/CameraFixture.h"
#include "world/scene/OcclusionBox.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/OcclusionFileReader.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Takes occlusion boxes from file bytes to faded renderers. OcclusionFileReader turns entries into
// bytes and back, OcclusionBoxHelper builds one object per box under kRootName and binds the
// renderers its paths name, and SetOcclusion and Resume swap their materials out and back. Paths
// are resolved during the load, so the scene pieces must exist before it. A box fades only once it
// is cached, which Parse does itself and which needs Initilize after a direct LoadOcclusData.
OcclusionBoxEntry Box(Vector3 at, std::vector<OcclusionRendererEntry> renderers, Vector3 size = {2, 2, 2}) {
    return {at, size, std::move(renderers)};
}

// Overwrites four bytes in the host's byte order. memcpy works at any alignment, but at + 4 must
// not pass the end of the vector.
void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

TEST(OcclusionFileReader, WrittenFileReadsBack) {
    // The path without indices and the box without renderers put zero counts in the file, which
    // must read back as empty lists and not end the reading.
    const std::vector<OcclusionBoxEntry> boxes = {Box({1, 2, 3}, {{"roof", {0, 2}}, {"a/b", {}}}), Box({4, 5, 6}, {})};
    OcclusionFileData data;
    std::string error;
    ASSERT_TRUE(OcclusionFileReader::Read(OcclusionFileReader::Write(boxes), data, &error)) << error;
    ASSERT_EQ(data.boxes.size(), 2u);
    EXPECT_EQ(data.boxes[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(data.boxes[0].renderers[0].path, "roof");
    EXPECT_EQ(data.boxes[0].renderers[0].childIndices, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(data.boxes[0].renderers[1].path, "a/b");
    EXPECT_TRUE(data.boxes[1].renderers.empty());
}

TEST(OcclusionFileReader, TruncatedAndHostileFilesStopWithTheBoxesReadWhole) {
    const std::vector<uint8_t> good = OcclusionFileReader::Write({Box({0, 0, 0}, {{"roof", {1}}}), Box({1, 1, 1}, {{"wall", {}}})});
    // 48 bytes: the box count, then position, size and renderer count (28), the path length, the
    // four letters of "roof", the depth and one index. The second box starts at offset 48, and the
    // whole file is 88 bytes long.
    const size_t firstBox = 4 + 28 + 4 + 4 + 4 + 4;  // count, box, path, depth, one index
    // Every cut of the file fails, keeping only the boxes before the cut.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        OcclusionFileData data;
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(OcclusionFileReader::Read(part, data)) << cut;
        // The count must fit the bytes left (two boxes of at least 28 bytes) before any box.
        const bool countFits = cut >= 4 + 2 * 28;
        // Cuts of 48 to 59 bytes hold the first box whole and still give none, because a count of
        // 2 needs 4 + 56 = 60 bytes. Cuts of 60 to 87 bytes give one box.
        EXPECT_EQ(data.boxes.size(), cut >= firstBox && countFits ? 1u : 0u) << cut;
    }
    struct Hostile {
        const char* name;
        size_t at;
        int32_t value;
        const char* says;
    };
    // The offsets follow the layout of the good file: box count at 0, renderer count at 4 + 24 =
    // 28, path length at 32, and depth at 40, after the four letters of "roof". A depth of 1 << 29
    // stands for 2^31 bytes of indices, one more than an int32_t can hold, so a size check done in
    // 32 bits could miss it.
    const std::vector<Hostile> hostile = {
        {"box count beyond the bytes", 0, std::numeric_limits<int32_t>::max(), "box count"},
        {"negative box count", 0, -1, "negative"},
        {"renderer count beyond the bytes", 28, 100000000, "renderer count"},
        {"negative renderer count", 28, -5, "negative"},
        {"path length beyond the bytes", 32, 1 << 30, "path length"},
        {"negative path length", 32, -4, "path length"},
        {"depth beyond the bytes", 40, 1 << 29, "depth"},
        {"negative depth", 40, -1, "depth"},
    };
    for (const Hostile& h : hostile) {
        SCOPED_TRACE(h.name);
        std::vector<uint8_t> bytes = good;
        PutInt(bytes, h.at, h.value);
        OcclusionFileData data;
        std::string error;
        EXPECT_FALSE(OcclusionFileReader::Read(bytes, data, &error));
        EXPECT_NE(error.find(h.says), std::string::npos) << error;
        // Each bad value sits in the box count or inside the first box, so no box is ever read
        // whole.
        EXPECT_TRUE(data.boxes.empty());
    }
}

class OcclusionBoxTest : public camtest::CameraTest {
protected:
    void SetUp() override {
        camtest::CameraTest::SetUp();
        AppPath::ScriptPath = (root / "scripts").string();
    }
    void TearDown() override {
        // ScriptPath is static and outlives the test; left set, it would send later tests to this
        // test's folder.
        AppPath::ScriptPath.clear();
        camtest::CameraTest::TearDown();
    }

    // A scene object with a renderer of the given materials.
    engine::MeshRenderer* Piece(const std::string& name, int materials = 1, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent, false);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> own;
        for (int i = 0; i < materials; ++i) {
            auto m = std::make_shared<engine::Material>("Standard");
            // Each material gets a texture of its own, "roof0" and "roof1" for a roof with two, so
            // a test can tell whose texture the fade took over.
            m->SetMainTexture(std::make_shared<engine::Texture2D>(name + std::to_string(i), 4, 4));
            own.push_back(m);
        }
        renderer->SetSharedMaterials(own);
        return renderer;
    }

    // Looks the root up anew at each call, so the list follows loads and destroyed roots. It is
    // empty both without a root and with a root that has no children.
    std::vector<engine::Transform*> Boxes() {
        std::vector<engine::Transform*> out;
        if (GameObject* root = GameObject::Find(OcclusionBoxHelper::kRootName))
            for (engine::Transform* child : root->transform()->children()) out.push_back(child);
        return out;
    }

    // at() throws when the box was not built, so a wrong count ends the test instead of reading
    // past the list.
    OcclusionBox* BoxAt(size_t i) { return Boxes().at(i)->gameObject()->GetComponent<OcclusionBox>(); }

    // The name is written as given, so a test must pass it in lower case for Parse("Town") to find
    // it. Binary mode keeps the bytes free of newline translation.
    void WriteFile(const std::string& map, const std::vector<uint8_t>& bytes) {
        auto dir = root / "scripts" / "data" / "occlus";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (map + ".txt"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Reads the renderer's property block, not its material: the transparent material is shared by
    // the faded renderers, so each one's alpha has to live in its own block.
    float Alpha(engine::Renderer* r) { return r->propertyBlock().GetColor("_Color").a; }
};

TEST_F(OcclusionBoxTest, ParseBuildsTheBoxesOfTheMapFileAndCachesThem) {
    engine::MeshRenderer* roof = Piece("roof", 2);
    WriteFile("town", OcclusionFileReader::Write({Box({0, 3, 0}, {{"roof", {}}}, {4, 1, 4})}));
    OcclusionBoxHelper::Parse("Town");  // lower-cased on Android
    ASSERT_EQ(Boxes().size(), 1u);
    engine::Transform* box = Boxes()[0];
    EXPECT_EQ(box->gameObject()->layer(), LayerHelper::OcclusionMask());
    EXPECT_EQ(box->position(), Vector3(0, 3, 0));
    EXPECT_EQ(box->gameObject()->GetComponent<engine::BoxCollider>()->size(), Vector3(4, 1, 4));
    ASSERT_EQ(BoxAt(0)->Renderers.size(), 1u);
    EXPECT_EQ(BoxAt(0)->Renderers[0].get(), roof);
    EXPECT_TRUE(OcclusionBoxHelper::IsCached(box));
    OcclusionBoxHelper::Parse("../town");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "not a single file name"));
    OcclusionBoxHelper::Parse("nomap");  // no file: nothing, no error
    // One count covers both calls above: neither the refused name nor the missing file adds a box
    // or takes one away.
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(OcclusionBoxTest, SceneWithItsOwnRootIgnoresTheFile) {
    Piece("roof");
    // A root made by hand stands for one that came with the scene. The load must leave it without
    // children, even though "roof" could be found.
    GameObject::Create(OcclusionBoxHelper::kRootName);
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write({Box({0, 0, 0}, {{"roof", {}}})}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(OcclusionBoxTest, MissingPathFallsBackToStaticAndWithoutStaticStopsTheBoxes) {
    engine::MeshRenderer* pillar = Piece("pillar");
    engine::MeshRenderer* statics = Piece("Static");
    // "nothing" is not in the scene, so the renderer of "Static" takes its place in the list and
    // reading goes on to "pillar". The order of the file is kept.
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write({Box({0, 0, 0}, {{"nothing", {}}, {"pillar", {}}})}));
    ASSERT_EQ(Boxes().size(), 1u);
    ASSERT_EQ(BoxAt(0)->Renderers.size(), 2u);
    EXPECT_EQ(BoxAt(0)->Renderers[0].get(), statics);
    EXPECT_EQ(BoxAt(0)->Renderers[1].get(), pillar);

    engine::Object::Destroy(GameObject::Find(OcclusionBoxHelper::kRootName));
    engine::Object::Destroy(statics->gameObject());
    // The frame lets both destructions finish before the next load looks for the root and for
    // "Static".
    Frames(1);
    // Without "Static" the missing path in the second box ends the load. That box already exists
    // as an object but loses even the pillar found before the stop, and the third box is never
    // reached.
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write(
        {Box({0, 0, 0}, {{"pillar", {}}}), Box({1, 0, 0}, {{"pillar", {}}, {"nothing", {}}}), Box({2, 0, 0}, {{"pillar", {}}})}));
    ASSERT_EQ(Boxes().size(), 2u) << "the box after the stop is not made";
    EXPECT_EQ(BoxAt(0)->Renderers.size(), 1u);
    EXPECT_TRUE(BoxAt(1)->Renderers.empty()) << "the stopped box keeps no renderers";
    OcclusionBoxHelper::Initilize();
    EXPECT_TRUE(OcclusionBoxHelper::IsCached(Boxes()[0]));
    // Initilize passes over a box without renderers. As SetOcclusion ignores boxes that are not
    // cached, this one cannot fade.
    EXPECT_FALSE(OcclusionBoxHelper::IsCached(Boxes()[1]));
}

TEST_F(OcclusionBoxTest, ChildIndicesDescendWhileInRange) {
    engine::MeshRenderer* top = Piece("house");
    engine::Transform* house = top->transform();
    // Creation order sets the child indices: "a" becomes child 0 of the house and "b" child 1.
    Piece("a", 1, house);
    engine::MeshRenderer* b = Piece("b", 1, house);
    engine::MeshRenderer* b0 = Piece("b0", 1, b->transform());
    // Each index steps from the current object to one of its children. {1, 0} goes house, b, b0.
    // {1, 7} stops at b, which has a single child. {-1, 1} skips the first index and still takes
    // the second, so a bad index does not end the walk.
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write(
        {Box({0, 0, 0}, {{"house", {1, 0}}, {"house", {1, 7}}, {"house", {-1, 1}}, {"house", {-1}}, {"house/a", {}}})}));
    ASSERT_EQ(Boxes().size(), 1u);
    const auto& r = BoxAt(0)->Renderers;
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].get(), b0);
    EXPECT_EQ(r[1].get(), b) << "an index past the children stays";
    EXPECT_EQ(r[2].get(), b) << "a negative index stays";
    EXPECT_EQ(r[3].get(), top);
    EXPECT_EQ(r[4].get(), house->Find("a")->gameObject()->GetComponent<engine::Renderer>()) << "a hierarchy path";
}

TEST_F(OcclusionBoxTest, TruncatedFileLogsAndKeepsWhatWasBuilt) {
    Piece("roof");
    std::vector<uint8_t> bytes = OcclusionFileReader::Write({Box({0, 0, 0}, {{"roof", {}}}), Box({1, 0, 0}, {{"roof", {}}})});
    // Cuts into the depth of the second box. The 81 bytes left still satisfy the count check (60
    // for two boxes), so the first box is read whole and built.
    bytes.resize(bytes.size() - 3);
    OcclusionBoxHelper::LoadOcclusData(bytes);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "LoadOcclusData Error:"));
    // Two bytes are too few even for the box count. The error is logged although the root of the
    // first load still stands, which makes two in all.
    OcclusionBoxHelper::LoadOcclusData(std::vector<uint8_t>{1, 0});
    EXPECT_EQ(CountLog(engine::LogType::Error), 2);
}

TEST_F(OcclusionBoxTest, FadeStartsOnceAndResumeRestoresMaterialsAndBlock) {
    engine::MeshRenderer* roof = Piece("roof", 2);
    // auto makes a copy, so this list keeps the original materials after the renderer is given
    // others.
    const auto own = roof->sharedMaterials();
    engine::MaterialPropertyBlock before;
    before.SetColor("_Color", engine::Color(0.3f, 0.4f, 0.5f, 1));
    before.SetFloat("_Glow", 2);
    roof->SetPropertyBlock(before);
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write({Box({0, 0, 0}, {{"roof", {}}})}));
    OcclusionBoxHelper::Initilize();
    engine::Transform* box = Boxes().at(0);

    OcclusionBoxHelper::SetOcclusion(box);
    ASSERT_EQ(roof->sharedMaterials().size(), 2u);
    EXPECT_EQ(roof->sharedMaterials()[0], OcclusionBoxHelper::transparent());
    EXPECT_EQ(roof->sharedMaterials()[1], OcclusionBoxHelper::transparent());
    // The one transparent material cannot hold a texture for each renderer, so the texture travels
    // in the property block. It is the one of the first material, also when the renderer has two.
    EXPECT_EQ(roof->propertyBlock().GetTexture("_MainTex"), own[0]->mainTexture());
    EXPECT_EQ(Alpha(roof), 1.0f);
    float last = 1.0f;
    for (int frame = 0; frame < 20; ++frame) {  // the camera asks every frame
        OcclusionBoxHelper::SetOcclusion(box);
        Frames(1);
        // A fade started over would jump back to alpha 1 and be larger than the last value, so a
        // falling or level alpha proves that repeated calls leave the running fade alone.
        EXPECT_LE(Alpha(roof), last) << "one fade, never restarted (frame " << frame << ")";
        last = Alpha(roof);
    }
    EXPECT_NEAR(Alpha(roof), OcclusionBoxCache::kFadedAlpha, 1e-4f);

    OcclusionBoxHelper::Resume();
    EXPECT_FALSE(OcclusionBoxHelper::IsFaded(box));
    EXPECT_EQ(roof->sharedMaterials(), own);
    EXPECT_EQ(roof->propertyBlock().GetColor("_Color"), before.GetColor("_Color"));
    EXPECT_EQ(roof->propertyBlock().GetFloat("_Glow"), 2);
    // The block had no texture before the fade, so null here shows that the whole block was put
    // back and not just its colour.
    EXPECT_EQ(roof->propertyBlock().GetTexture("_MainTex"), nullptr);
    // A fade still running after Resume would write "_Color" again within these frames.
    Frames(20);
    EXPECT_EQ(roof->propertyBlock().GetColor("_Color"), before.GetColor("_Color")) << "the fade was stopped";
}

TEST_F(OcclusionBoxTest, BoxesHitInTurnStayFadedUntilAFrameWithoutHitAndClearForgetsAll) {
    engine::MeshRenderer* a = Piece("a");
    engine::MeshRenderer* b = Piece("b");
    const auto ownA = a->sharedMaterials();
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write({Box({0, 0, 0}, {{"a", {}}}), Box({5, 0, 0}, {{"b", {}}})}));
    OcclusionBoxHelper::Initilize();
    // Fading the second box does not restore the first. Both wait for Resume, which restores them
    // together, so a ray that moves from box to box causes no flicker between them.
    OcclusionBoxHelper::SetOcclusion(Boxes()[0]);
    OcclusionBoxHelper::SetOcclusion(Boxes()[1]);
    EXPECT_TRUE(OcclusionBoxHelper::IsFaded(Boxes()[0]));
    EXPECT_TRUE(OcclusionBoxHelper::IsFaded(Boxes()[1]));
    EXPECT_EQ(OcclusionBoxHelper::fadedCount(), 2u);
    OcclusionBoxHelper::Resume();
    EXPECT_EQ(OcclusionBoxHelper::fadedCount(), 0u);
    EXPECT_EQ(a->sharedMaterials(), ownA);
    EXPECT_NE(b->sharedMaterials()[0], OcclusionBoxHelper::transparent());

    // Clear empties the cache but leaves the box objects in the scene, which is why Boxes()[0] can
    // still be asked for below.
    OcclusionBoxHelper::Clear();
    EXPECT_FALSE(OcclusionBoxHelper::IsCached(Boxes()[0]));
    OcclusionBoxHelper::SetOcclusion(Boxes()[0]);
    EXPECT_EQ(a->sharedMaterials(), ownA) << "forgotten boxes do not fade";
    // A null box and a Resume with nothing faded must both pass quietly; there is no result to
    // check.
    OcclusionBoxHelper::SetOcclusion(nullptr);
    OcclusionBoxHelper::Resume();
}

TEST_F(OcclusionBoxTest, CameraFadesTheBoxBetweenItAndItsTarget) {
    engine::MeshRenderer* pillar = Piece("pillar");
    // Target at the origin, the camera 6 behind it along -z: the box at z = -3 stands between.
    OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write({Box({0, 1, -3}, {{"pillar", {}}}, {2, 4, 0.5f})}));
    OcclusionBoxHelper::Initilize();
    PlayerCameraWidget* camera = MakeCamera();
    camera->Angle = {0, 0};
    camtest::FakeTarget target;
    camera->LookAtTargetImm(&target);
    Frames(1);
    EXPECT_TRUE(OcclusionBoxHelper::IsFaded(Boxes()[0]));
    EXPECT_EQ(pillar->sharedMaterials()[0], OcclusionBoxHelper::transparent());
    // An obstacle that did pull the camera in would leave it nearer than the box, at less than 3
    // from the target instead of 6.
    EXPECT_NEAR(-camera->getTransform()->position().z, 6.0f, 1e-3f) << "occlusion boxes do not pull the camera in";
    camera->UpdateAngle(90, 0);  // turn away: the ray no longer meets the box
    // The frames give the camera time to swing round. The test never calls Resume, so the restored
    // material shows that the camera does it once its ray hits no box.
    Frames(30);
    EXPECT_FALSE(OcclusionBoxHelper::IsFaded(Boxes()[0]));
    EXPECT_NE(pillar->sharedMaterials()[0], OcclusionBoxHelper::transparent());
}

}  // namespace
