// Asset bundles: the ways a bundle is opened, the asynchronous load, asset lookup by name,
// unload with and without the taken objects, damaged bundles, and the unused-asset release.
#include "platform/engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <cstring>

#include "BundleFixture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

using namespace engine;
using namespace noxtest;

namespace {

// In index order, which GetAllAssetNames is compared against. The sprite stands before the PNG,
// and that decides what a plain "icon" finds.
const std::vector<std::string> kSampleNames = {"ui/sample/icon.sprite", "ui/sample/icon.png", "ui/sample/readme.txt",
                                               "ui/sample/panel.prefab", "ui/sample/cfg.asset"};

using AssetBundleTest = BundleTest;

TEST_F(AssetBundleTest, OpensFromAPathAFileUrlAnOffsetMemoryAndThePackageUrl) {
    const auto plain = PutSample("bundles/ui/sample");
    const Bytes header = ToBytes("PACKAGE HEADER 0123456789");
    // The archive sits behind 25 bytes of other data. It opens only when the load is given that
    // length as its offset.
    const auto behind = PutSample("bundles/packed", header);
    PutSample("package/assets/ui/sample");
    const std::string package = (root / "package").string();
    struct Case {
        std::string how;
        std::shared_ptr<AssetBundle> bundle;
    };
    std::vector<Case> cases;
    cases.push_back({"path", AssetBundle::LoadFromFile(plain.string())});
    cases.push_back({"file url", AssetBundle::LoadFromFile("file://" + plain.string())});
    cases.push_back({"offset", AssetBundle::LoadFromFile(behind.string(), 0, header.size())});
    cases.push_back({"memory", AssetBundle::LoadFromMemory(Sample())});
    // The part between the scheme and "!/assets/" is a plain directory here, and the rest is
    // looked up below its assets folder.
    cases.push_back({"jar url", AssetBundle::LoadFromFile("jar:file://" + package + "!/assets/ui/sample")});
    for (const Case& c : cases) {
        ASSERT_TRUE(c.bundle) << c.how;
        EXPECT_EQ(c.bundle->name(), "ui/sample") << c.how;
        EXPECT_EQ(c.bundle->GetAllAssetNames(), kSampleNames) << c.how;
        EXPECT_EQ(c.bundle->dependencies(), std::vector<std::string>{"altas/common"}) << c.how;
        auto readme = c.bundle->LoadAsset<TextAsset>("readme");
        ASSERT_TRUE(readme) << c.how;
        EXPECT_EQ(readme->text(), "hello") << c.how;
    }
    // Counted against the number open before the test. The five bundles have the same name and are
    // open together, so opening one neither replaces nor blocks another.
    EXPECT_EQ(AssetBundle::LoadedCount(), loadedBefore + cases.size());
    EXPECT_EQ(CountLog(LogType::Error), 0);
    // The table holds the last share of each bundle, so clearing it destroys them all.
    cases.clear();
    EXPECT_EQ(AssetBundle::LoadedCount(), loadedBefore);  // a dropped bundle unloads itself
}

// A test component that starts a routine waiting for an asynchronous load.
class AsyncWaiter : public Component {
public:
    // Kept as a member so that the request outlives the wait and the test can look at it before it
    // is done.
    std::shared_ptr<AssetBundleCreateRequest> request;
    // -1 means the routine has not resumed yet, as no real frame count is negative.
    int64_t resumedFrame = -1;
    std::shared_ptr<AssetBundle> bundle;
    // Awaits the request itself, or a named condition holding a share of it.
    Routine Wait(std::string path, bool direct) {
        request = AssetBundle::LoadFromFileAsync(path);
        if (direct) {
            co_await *request;
        } else {
            // The condition is a named local, so it lives in the coroutine frame for the whole
            // wait.
            WaitUntil loaded{[r = request] { return r->isDone(); }};
            co_await loaded;
        }
        // Read straight after the wait, so it is the frame in which the routine resumed.
        resumedFrame = Time::frameCount();
        bundle = request->assetBundle();
    }
};

TEST_F(AssetBundleTest, AsyncLoadCompletesOnALaterFrameNeverInTheCall) {
    const auto path = PutSample("bundles/ui/sample");
    auto request = AssetBundle::LoadFromFileAsync(path.string());
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(request->assetBundle());
    auto missing = AssetBundle::LoadFromFileAsync((root / "none").string());
    EXPECT_FALSE(missing->isDone());
    // The path that does not exist is also accepted silently. Its error appears only once a frame
    // has run.
    EXPECT_EQ(CountLog(LogType::Error), 0);  // nothing is tried inside the call
    Frames(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->assetBundle());
    EXPECT_EQ(request->assetBundle()->name(), "ui/sample");
    EXPECT_TRUE(missing->isDone());
    // Being done does not mean success: a failed load is done with a null bundle, so callers have
    // to check both.
    EXPECT_FALSE(missing->assetBundle());
    EXPECT_TRUE(HasLog(LogType::Error, (root / "none").string()));

    for (bool direct : {false, true}) {
        auto* waiter = GameObject::Create("waiter")->AddComponent<AsyncWaiter>();
        const int64_t startFrame = Time::frameCount();
        // The routine runs up to its first wait inside this call. That is why waiter->request can
        // be used on the next line.
        waiter->StartRoutine(waiter->Wait(path.string(), direct));
        EXPECT_FALSE(waiter->request->isDone());
        Frames(1);
        // Both ways of waiting resume exactly one frame after the start, so neither costs an extra
        // frame.
        EXPECT_EQ(waiter->resumedFrame, startFrame + 1) << direct;
        ASSERT_TRUE(waiter->bundle) << direct;
        EXPECT_TRUE(waiter->bundle->LoadAsset<Prefab>("panel"));
    }
}

TEST_F(AssetBundleTest, LoadAssetMatchesTheFullPathTheFileNameOrTheNameWithoutExtensionInAnyCase) {
    auto bundle = AssetBundle::LoadFromMemory(Sample());
    ASSERT_TRUE(bundle);
    struct Case {
        const char* query;
        const char* asset;  // the asset name it finds; empty: none
    };
    // A query has to be the whole path, the whole file name or the name without extension.
    // "sample/readme.txt" is only the end of a path, "sample" only a folder and "readme." has a
    // dangling dot, so none of them match.
    for (Case c : {Case{"ui/sample/readme.txt", "readme"}, Case{"UI/Sample/ReadMe.TXT", "readme"}, Case{"readme.txt", "readme"},
                   Case{"README", "readme"}, Case{"icon.png", "icon.png"}, Case{"Icon.Sprite", "icon.sprite"},
                   Case{"icon", "icon.sprite"},  // two match: the first in index order
                   Case{"sample", ""}, Case{"sample/readme.txt", ""}, Case{"readme.", ""}, Case{"", ""},
                   Case{"nothing", ""}}) {
        auto object = bundle->LoadAsset(c.query);
        EXPECT_EQ(object != nullptr, c.asset[0] != '\0') << c.query;
        if (!object) continue;
        const std::string asset = c.asset;
        // The object's type shows which asset was found. For "icon" this is what tells the sprite
        // from the PNG, as both go by that name.
        const bool rightType = asset == "readme"     ? std::dynamic_pointer_cast<TextAsset>(object) != nullptr
                               : asset == "icon.png" ? std::dynamic_pointer_cast<Texture2D>(object) != nullptr
                                                     : std::dynamic_pointer_cast<Sprite>(object) != nullptr;
        EXPECT_TRUE(rightType) << c.query;
        // The first object is still held here. One that nobody holds may be released and built
        // anew.
        EXPECT_EQ(bundle->LoadAsset(c.query), object) << c.query << ": a later load gives the same object";
    }
    EXPECT_EQ(CountLog(LogType::Error), 0);
}

TEST_F(AssetBundleTest, TypedLoadsPickTheMatchOfThatTypeAndGiveNullForAnyOther) {
    auto bundle = AssetBundle::LoadFromMemory(Sample());
    ASSERT_TRUE(bundle);
    // Without a type "icon" gives the sprite. Asking for a texture passes over it and finds the
    // PNG of the same name.
    auto texture = bundle->LoadAsset<Texture2D>("icon");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "icon");
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    auto sprite = bundle->LoadAsset<Sprite>("icon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "icon");
    // The sprite covers 8 pixels of the 16 pixel wide texture, so its rect is its own and not the
    // texture's size.
    EXPECT_EQ(sprite->rect().width, 8);
    auto cfg = bundle->LoadAsset<DataAsset>("cfg");
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->typeName(), "Cfg");
    EXPECT_EQ(json::ReadInt(cfg->data(), "a", 0), 1);
    // The name does match in these three loads, but no match has the wanted type, so the result is
    // null and not a wrongly typed object.
    EXPECT_FALSE(bundle->LoadAsset<Prefab>("readme"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("cfg"));
    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("panel"));
    EXPECT_EQ(bundle->LoadAllAssets().size(), kSampleNames.size());
}

TEST_F(AssetBundleTest, UnloadFalseKeepsTakenObjectsUnloadTrueMarksThemDestroyed) {
    auto kept = AssetBundle::LoadFromMemory(Sample());
    // A second bundle from the same bytes has its own objects, so the two ways of unloading can be
    // compared side by side.
    auto dropped = AssetBundle::LoadFromMemory(Sample());
    ASSERT_TRUE(kept && dropped);
    auto keptSprite = kept->LoadAsset<Sprite>("icon");
    auto droppedSprite = dropped->LoadAsset<Sprite>("icon");
    auto droppedPrefab = dropped->LoadAsset<Prefab>("panel");
    ASSERT_TRUE(keptSprite && droppedSprite && droppedPrefab);
    // Taken before the unload, to show that destruction reaches the children of the prefab's
    // template and not just its root.
    Ref<GameObject> templateChild(droppedPrefab->root()->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(AssetBundle::LoadedCount(), loadedBefore + 2);

    kept->Unload(false);
    EXPECT_TRUE(kept->IsUnloaded());
    EXPECT_FALSE(keptSprite->IsDestroyed());
    EXPECT_EQ(keptSprite->name(), "icon");
    // An unloaded bundle lists no names, and loading from it gives null and logs an error.
    EXPECT_TRUE(kept->GetAllAssetNames().empty());
    EXPECT_FALSE(kept->LoadAsset("readme"));
    EXPECT_TRUE(HasLog(LogType::Error, "the bundle was unloaded"));
    kept->Unload(true);  // idempotent: the objects it already let go of stay live
    EXPECT_FALSE(keptSprite->IsDestroyed());

    dropped->Unload(true);
    EXPECT_TRUE(droppedSprite->IsDestroyed());
    EXPECT_TRUE(droppedPrefab->IsDestroyed());
    EXPECT_TRUE(droppedPrefab->root()->IsDestroyed());
    // The reference still gives the pointer, and the object can be asked whether it is destroyed.
    // Holding a non-null pointer is therefore no proof of a live object.
    EXPECT_TRUE(templateChild.get() && templateChild->IsDestroyed());
    log.clear();
    // The shared pointer is still valid but the prefab is marked destroyed, which Instantiate
    // treats like null.
    EXPECT_EQ(Instantiate(*droppedPrefab), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "The Object you want to instantiate is null"));
    // Both bundle objects still exist at this point. The count follows open bundles, not the
    // pointers to them.
    EXPECT_EQ(AssetBundle::LoadedCount(), loadedBefore);
}

// The byte offset of a central-directory field of the first entry: 20 = compressed size,
// 42 = offset of its local header.
size_t CentralField(const Bytes& zip, size_t field) {
    // The end record of a ZIP without a comment is 22 bytes long, so the search starts there and
    // walks back to its signature. The archive must have at least 22 bytes, since the unsigned
    // subtraction would wrap.
    for (size_t i = zip.size() - 22; i > 0; --i) {
        if (zip[i] == 0x50 && zip[i + 1] == 0x4b && zip[i + 2] == 0x05 && zip[i + 3] == 0x06) {
            uint32_t cd = 0;
            // Bytes 16 to 19 of the end record hold the offset of the central directory, which
            // starts with the first entry. ZIP numbers are little-endian, so the plain copy
            // assumes a host of the same order.
            std::memcpy(&cd, zip.data() + i + 16, 4);
            return cd + field;
        }
    }
    // 0 means that no end record was found.
    return 0;
}

// Takes the archive by value, so the caller's good sample stays intact and can be damaged again in
// another way.
Bytes WithField(Bytes zip, size_t field, uint32_t value) {
    const size_t at = CentralField(zip, field);
    std::memcpy(zip.data() + at, &value, 4);
    return zip;
}

// Wraps the asset entries in an otherwise valid index, so that only the entry under test can make
// the load fail.
std::string Index(const std::string& assets) { return R"({"format": 1, "name": "bad", "assets": [)" + assets + "]}"; }

TEST_F(AssetBundleTest, DamagedBundlesDoNotOpenAndTheLogSaysWhy) {
    const Bytes good = Sample();
    const std::string one = R"({"name": "a/x.txt", "type": "Text", "entry": "e"})";
    struct Case {
        std::string what;
        Bytes bytes;
        std::string said;
    };
    // Most rows break one thing in an otherwise valid archive, and said is the fragment the error
    // must contain. Rows with an asset entry also pack "e", so the missing entry cannot be the
    // reason, except where that is the case tested. The row "twice" lists a/x.txt and A/X.TXT,
    // which clash because names are compared without regard to case.
    const std::vector<Case> cases = {
        {"empty", {}, "no index entry"},  // libzip reads no bytes as an empty archive
        {"garbage", ToBytes("this is not a zip archive at all, just text"), "not a bundle archive"},
        {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "not a bundle archive"},
        {"entry past the end", WithField(good, 42, 0x7fffff00u), "not a bundle archive"},
        {"entry longer than the file", WithField(good, 20, 0x7fffff00u), "not a bundle archive"},
        {"no index", RawZip({{"e", "x"}}), "no index entry \"bundle-index.json\""},
        {"index not JSON", RawZip({{"bundle-index.json", "{nope"}}), "index is not valid JSON"},
        {"other format", RawZip({{"bundle-index.json", R"({"format": 2, "assets": []})"}}), "index format is not 1"},
        {"no assets", RawZip({{"bundle-index.json", R"({"format": 1})"}}), "no \"assets\" array"},
        {"climbs out", RawZip({{"bundle-index.json", Index(R"({"name": "../evil.txt", "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "name \"../evil.txt\" climbs out of the bundle"},
        {"climbs out inside", RawZip({{"bundle-index.json", Index(R"({"name": "a/../../b", "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "climbs out of the bundle"},
        {"absolute", RawZip({{"bundle-index.json", Index(R"({"name": "/etc/passwd", "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "\"/etc/passwd\" is an absolute path"},
        {"drive", RawZip({{"bundle-index.json", Index(R"({"name": "C:\\x", "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "is an absolute path"},
        {"NUL", RawZip({{"bundle-index.json", Index(R"({"name": "a\u0000b", "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "\"a\\x00b\" holds a NUL"},
        {"entry climbs out", RawZip({{"bundle-index.json", Index(R"({"name": "a", "type": "Text", "entry": "../e"})")}, {"e", "x"}}),
         "entry \"../e\" climbs out"},
        {"entry missing", RawZip({{"bundle-index.json", Index(one)}}), "names the entry \"e\", which is not in the archive"},
        {"unknown type", RawZip({{"bundle-index.json", Index(R"({"name": "a", "type": "Mesh", "entry": "e"})")}, {"e", "x"}}),
         "unknown type \"Mesh\""},
        {"twice", RawZip({{"bundle-index.json", Index(one + "," + R"({"name": "A/X.TXT", "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "\"a/x.txt\" is listed twice"},
        {"name not text", RawZip({{"bundle-index.json", Index(R"({"name": 5, "type": "Text", "entry": "e"})")}, {"e", "x"}}),
         "needs text \"name\", \"type\" and \"entry\""},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes)) << c.what;
        // Exactly one error per bundle: the load stops at the first fault and does not report it
        // again higher up.
        EXPECT_EQ(CountLog(LogType::Error), 1) << c.what;
        EXPECT_TRUE(HasLog(LogType::Error, "Failed to load AssetBundle <memory>: ")) << c.what;
        EXPECT_TRUE(HasLog(LogType::Error, c.said)) << c.what << ": " << (log.empty() ? "" : log.back().message);
    }
    // A bundle that failed to open must not be left in the count.
    EXPECT_EQ(AssetBundle::LoadedCount(), loadedBefore);
}

TEST_F(AssetBundleTest, MissingFilesBadOffsetsAndBadPackageUrlsDoNotOpenAndNameThePath) {
    const auto path = PutSample("bundles/ui/sample");
    const std::string package = (root / "package").string();
    struct Case {
        std::string path;
        uint64_t offset;
        std::string said;
    };
    // A directory is reported as a missing file. Offset 7 is inside the file but not where the
    // archive begins, while 1 << 30 lies beyond its end, so the two give different reasons.
    const std::vector<Case> cases = {
        {(root / "bundles/none").string(), 0, "no such file"},
        {(root / "bundles").string(), 0, "no such file"},
        {path.string(), 7, "not a bundle archive"},
        {path.string(), 1u << 30, "is past the end of the file"},
        {"jar:file://" + package + "!/assets/none", 0, "no such file"},
        {"jar:file://" + package + "/assets/ui/sample", 0, "has no \"!/assets/\""},
        {"jar:file://" + package + "!/assets/../bundles/ui/sample", 0, "climbs out"},
        {"jar:file://" + package + "!/assets//etc/passwd", 0, "is an absolute path"},
        {"", 0, "the path is empty"},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_FALSE(AssetBundle::LoadFromFile(c.path, 0, c.offset)) << c.path;
        // The message repeats the path just as the caller gave it, including the whole jar URL,
        // and not the file it resolves to.
        EXPECT_TRUE(HasLog(LogType::Error, "Failed to load AssetBundle " + c.path + ": ")) << c.path;
        EXPECT_TRUE(HasLog(LogType::Error, c.said)) << c.path << ": " << (log.empty() ? "" : log.back().message);
    }
}

TEST_F(AssetBundleTest, ABrokenAssetIsLoggedOnceAndTheRestOfTheBundleLoads) {
    AssetBundleBuilder b("broken");
    std::string error;
    // The builder takes the bytes without parsing them, so the bundle opens normally and the bad
    // JSON shows only when this asset is loaded.
    b.Add("broken/m.mat", AssetType::Material, ToBytes("{not json"), error);
    b.Add("broken/ok.txt", AssetType::Text, ToBytes("ok"), error);
    auto bundle = AssetBundle::LoadFromMemory(*b.Build(error));
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset("m"));
    EXPECT_FALSE(bundle->LoadAsset("m"));
    // The second load fails as well but logs nothing, so code that asks again and again does not
    // flood the log.
    EXPECT_EQ(CountLog(LogType::Error), 1);
    EXPECT_TRUE(HasLog(LogType::Error, "asset \"broken/m.mat\" (Material) cannot be loaded: not valid JSON"));
    EXPECT_TRUE(bundle->LoadAsset("ok"));
    // The broken asset is left out of the result, not returned as a null element.
    EXPECT_EQ(bundle->LoadAllAssets().size(), 1u);
}

TEST_F(AssetBundleTest, UnusedAssetReleaseDropsOnlyWhatNobodyElseHolds) {
    auto bundle = AssetBundle::LoadFromMemory(Sample());
    ASSERT_TRUE(bundle);
    auto held = bundle->LoadAsset<Sprite>("icon");
    // Only the id is kept. The temporary pointer ends with this statement, leaving the bundle as
    // the sole holder of the text.
    const int32_t readmeId = bundle->LoadAsset("readme")->GetInstanceID();  // taken and let go at once
    // Releases just the readme, as the sprite is still held by the test.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("icon"), held);
    // The id differs, so the release really dropped the object and the bundle can build it again
    // from its data. This copy is let go at once too, which gives the next release its one object.
    EXPECT_NE(bundle->LoadAsset("readme")->GetInstanceID(), readmeId);  // built again
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    held.reset();
    // With the test's share gone the sprite is released, and the call after it finds nothing left
    // to drop.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
}

}  // namespace
