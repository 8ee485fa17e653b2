// The UI resource service: atlas sprites with use counts per (atlas, sprite), web pictures
// through the memory cache, the disk cache and downloads from a loopback server (failures,
// retries, pictures that do not decode, URLs that try to leave the cache folder), the minute
// sweep, the registration with the UI library, and the grid and camera helpers.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "../bundles/BundleFixture.h"
#include "core/config/AppPath.h"
#include "net/HttpClientMgr.h"
#include "net/HttpLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/uires/UIExtend.h"
#include "support/LoopbackHttpServer.h"
#include "support/PictureBytes.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;
using VelaCommon::UI::UIExtend;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// An atlas bundle: a prefab whose atlas map lists the sprites.
nlohmann::json AtlasMap(const std::string& atlasName, const std::vector<std::string>& sprites) {
    nlohmann::json list = nlohmann::json::array();
    // The inner braces hold one key-value pair, which the JSON library turns into an object, so
    // each entry becomes {"name": s}.
    for (const std::string& s : sprites) list.push_back({{"name", s}});
    // The explicit array call keeps the single component description inside an array; plain braces
    // could be read as the object itself.
    return nlohmann::json::array({{{"type", "AltasMap"}, {"AltasName", atlasName}, {"Sprites", list}}});
}

// Runs the service against two small packaged atlases and, where a test asks for it, a picture
// server on the local machine. Answers arrive while frames run or inside the call itself, so tests
// wait on the number of recorded answers. The server's handler shares routes and hits with the
// test.
class UIExtendTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // Manifest and bundles are written before the loader starts on them. Both atlases contain
        // a sprite called gem, which the tests on separate counts depend on.
        Manifest({{"ui/icons", {}}, {"ui/other", {}}}, Packaged());
        Bundle("ui/icons", Packaged(), AtlasMap("icons", {"gem", "coin"}));
        Bundle("ui/other", Packaged(), AtlasMap("other", {"gem"}));
        ASSERT_TRUE(StartLoader());
        // The picture cache lies below this path. The trailing slash matters, because the tests
        // append "icon/" to it directly.
        AppPath::RootPath = (root / "data" / "web").string() + "/";
        UIExtend::initilize();
        ASSERT_NE(UIExtend::instance(), nullptr);
    }
    void TearDown() override {
        // The service goes first, then the HTTP layers it uses, then the server. Stopping the
        // server here also ends its handler before the maps it writes to are destroyed with the
        // fixture. This runs for tests that never started the server too.
        UIExtend::ResetForTests();
        VelaNet::HttpLoader::Dispose();
        VelaNet::HttpClientMgr::Release();
        server.Stop();
        AppPath::RootPath.clear();
        BundleTest::TearDown();
    }
    UIExtend& ui() { return *UIExtend::instance(); }

    // A callback that records "name:sprite name" or "name:null".
    VelaCommon::UI::SpriteCallback Recorder() {
        // Both lists grow together, so answers[i] and sprites[i] belong to the same request.
        // Holding the pointers also keeps a sprite object readable after the service has destroyed
        // it, which the IsDestroyed checks need.
        return [this](const std::string& name, SpritePtr sprite) {
            answers.push_back(name + ":" + (sprite ? sprite->name() : "null"));
            sprites.push_back(sprite);
        };
    }

    // The loopback picture server: path -> (status, body); hits counted per path.
    void StartServer() {
        // Call this before server.Url: the handler is registered first, and only then does the
        // server start.
        VelaNet::HttpClientMgr::Initilize();
        server.server().Get(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test thread calls Route and Hits, so
            // every access to the two maps takes the lock.
            std::lock_guard lock(mutex);
            // Counted before the route is looked up, so requests answered with 404 count as well.
            ++hits[req.path];
            auto at = routes.find(req.path);
            if (at == routes.end() || at->second.empty()) {
                res.status = 404;
                return;
            }
            // Takes a copy, because the next line may erase the entry it came from.
            auto [status, body] = at->second.front();
            // Answers are used up in order, but the last one stays and repeats. With {503, 200}
            // the first request gets 503 and every later one 200.
            if (at->second.size() > 1) at->second.erase(at->second.begin());
            res.status = status;
            res.set_content(body, "application/octet-stream");
        });
        server.Start();
    }
    // Replaces all answers of the path; it does not add to those still waiting there.
    void Route(const std::string& path, std::vector<std::pair<int, std::string>> answersInOrder) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(answersInOrder);
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex);
        // Looking up a path that was never requested inserts it with 0, which is why this method
        // is not const.
        return hits[path];
    }
    static std::string Png(int w, int h) {
        const auto bytes = PngBytes(w, h);
        return std::string(bytes.begin(), bytes.end());
    }

    std::vector<std::string> answers;
    std::vector<SpritePtr> sprites;
    LoopbackHttpServer server;
    std::mutex mutex;
    std::map<std::string, std::vector<std::pair<int, std::string>>> routes;  // guarded by mutex
    std::map<std::string, int> hits;                                         // guarded by mutex
};

TEST_F(UIExtendTest, TwoRequestsForOneAtlasShareOneLoadAndAreAnsweredInOrder) {
    ui().LoadSprite("gem", "UI/Icons", Recorder());
    ui().LoadSprite("gem", "ui/icons", Recorder());
    ui().LoadSprite("coin", "ui/icons", Recorder());
    // Three requests, with the atlas name in two spellings, come down to one load, because case
    // does not distinguish atlases.
    EXPECT_EQ(ui().PendingAtlasLoads(), 1u);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"gem:gem", "gem:gem", "coin:coin"}));
    // The count follows requests, not sprites: two requests for gem give 2 although both received
    // the same atlas.
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "gem"), 2);
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "coin"), 1);
    EXPECT_EQ(ui().PendingAtlasLoads(), 0u);

    // Cached now: answered inside the call.
    ui().LoadSprite("gem", "ui/icons", Recorder());
    // No frame has run since the request, so the answer must have come before LoadSprite returned.
    EXPECT_EQ(answers.back(), "gem:gem");
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "gem"), 3);

    // A use can be given back by sprite or by name, and both lower the same count: 3 becomes 2,
    // then 1.
    ui().ReleaseSprite(sprites[0]);
    ui().ReleaseSprite("gem");
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "gem"), 1);
    ui().ReleaseSprite("gem");
    ui().ReleaseSprite("gem");  // nothing left to lower
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "gem"), 0);
    // The entry for gem disappears when its count reaches 0, and the surplus release neither goes
    // below 0 nor touches coin.
    EXPECT_EQ(ui().AltasCountEntries(), 1u);  // coin
    ui().ReleaseSprite(SpritePtr());
}

TEST_F(UIExtendTest, SpritesOfOneNameInTwoAtlasesKeepSeparateCounts) {
    ui().LoadSprite("gem", "ui/icons", Recorder());
    ui().LoadSprite("gem", "ui/other", Recorder());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 2; }));
    ASSERT_NE(sprites[0], sprites[1]);
    // Already cached, so the count of ui/other rises to 2 without a frame having to run.
    ui().LoadSprite("gem", "ui/other", Recorder());
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "gem"), 1);
    EXPECT_EQ(ui().SpriteUseCount("ui/other", "gem"), 2);
    // Releasing by sprite identifies the atlas even though both sprites have the same name; 2
    // becomes 1 here and the other count stays at 1.
    ui().ReleaseSprite(sprites[1]);  // the other atlas's sprite lowers its own count
    EXPECT_EQ(ui().SpriteUseCount("ui/icons", "gem"), 1);
    EXPECT_EQ(ui().SpriteUseCount("ui/other", "gem"), 1);
}

TEST_F(UIExtendTest, AFailedAtlasAnswersEveryRequesterWithNoneAndCountsNothing) {
    // The manifest does not list this atlas and no bundle for it exists, so the shared load fails
    // for both requesters.
    ui().LoadSprite("gem", "ui/missing", Recorder());
    ui().LoadSprite("coin", "ui/missing", Recorder());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"gem:null", "coin:null"}));
    // A failed load must not leave an entry with a count of 0 either.
    EXPECT_EQ(ui().AltasCountEntries(), 0u);
    EXPECT_EQ(ui().PendingAtlasLoads(), 0u);

    // Without the bundle service nobody is left waiting.
    VelaBundle::AssetLoader::Dispose();
    // With the loader gone the null answer has to come inside the call, as no frame runs before
    // the check.
    ui().LoadSprite("gem", "ui/icons", Recorder());
    EXPECT_EQ(answers.back(), "gem:null");
    EXPECT_EQ(ui().PendingAtlasLoads(), 0u);
}

TEST_F(UIExtendTest, AThrowingCallbackDoesNotStopTheOthers) {
    ui().LoadSprite("gem", "ui/icons", [](const std::string&, SpritePtr) { throw std::runtime_error("screen gone"); });
    ui().LoadSprite("coin", "ui/icons", Recorder());
    // Both callbacks wait for the same load. Only the second records anything, so one answer is
    // all that can be expected.
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], "coin:coin");
    EXPECT_TRUE(Logged("screen gone"));
}

TEST_F(UIExtendTest, WebPicturesComeFromMemoryThenDiskThenOneSharedDownload) {
    StartServer();
    Route("/a/face.png", {{200, Png(3, 2)}});  // far below 512 bytes: still a picture
    const std::string url = server.Url("/a/face.png");
    ui().LoadSpriteByWWW(url, Recorder());
    ui().LoadSpriteByWWW(url, Recorder());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 2; }));
    // Both requests were made before any frame ran, so the second joined the download that was
    // already under way.
    EXPECT_EQ(Hits("/a/face.png"), 1);
    ASSERT_NE(sprites[0], nullptr);
    // Both requesters get the very same sprite object; the count of 2 below stands for two holders
    // of one picture.
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(sprites[0]->texture()->width(), 3);
    EXPECT_FLOAT_EQ(sprites[0]->pivot().x, 0);
    const UIExtend::WebNames names = UIExtend::NamesOf(url);
    EXPECT_EQ(ui().webSpritesPool().at(names.cacheKey).refCount(), 2);
    EXPECT_TRUE(ui().webLoaderPool().empty());  // every waiting requester was answered
    EXPECT_TRUE(fs::exists(names.filePath));

    ui().LoadSpriteByWWW(url, Recorder());  // memory
    EXPECT_EQ(sprites.back(), sprites[0]);
    EXPECT_EQ(ui().webSpritesPool().at(names.cacheKey).refCount(), 3);

    // Nobody holds it: the sweep destroys it; the next request reads the file on disk.
    for (int i = 0; i < 3; ++i) ui().ReleaseSprite(sprites[0]);
    // Calls the sweep directly, which spares the test a simulated minute.
    ui().checkWeBSprite();
    EXPECT_TRUE(ui().webSpritesPool().empty());
    EXPECT_TRUE(sprites[0]->IsDestroyed());
    EXPECT_TRUE(sprites[0]->texture()->IsDestroyed());
    ui().LoadSpriteByWWW(url, Recorder());
    ASSERT_NE(sprites.back(), nullptr);
    EXPECT_NE(sprites.back(), sprites[0]);
    // Still one hit, although memory was empty: the picture was read from the file, and within the
    // call, since no frame ran.
    EXPECT_EQ(Hits("/a/face.png"), 1);

    // DeleteWebSprite drops it and destroys its texture; the file stays.
    SpritePtr shown = sprites.back();
    // Unlike the sweep, this removes the picture even though its last requester has not released
    // it.
    ui().DeleteWebSprite(url);
    EXPECT_TRUE(ui().webSpritesPool().empty());
    EXPECT_TRUE(shown->texture()->IsDestroyed());
    EXPECT_TRUE(fs::exists(names.filePath));
    ui().DeleteWebSprite("");
}

TEST_F(UIExtendTest, AFailedOrUndecodableDownloadAnswersNoneAndTheNextRequestTriesAgain) {
    StartServer();
    Route("/flaky.png", {{503, "busy"}, {200, Png(2, 2)}});
    // The first answer has a good status but 600 letters as its body, so only decoding can fail.
    // The 503 of the other path covers failure by status.
    Route("/broken.png", {{200, std::string(600, 'x')}, {200, Png(4, 4)}});
    for (const std::string path : {"/flaky.png", "/broken.png"}) {
        SCOPED_TRACE(path);
        answers.clear();
        sprites.clear();
        const std::string url = server.Url(path);
        ui().LoadSpriteByWWW(url, Recorder());
        ui().LoadSpriteByWWW(url, Recorder());
        ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 2; }));
        // Both waiting requesters get the failure of the one download; it is not retried on their
        // behalf.
        EXPECT_EQ(answers, (std::vector<std::string>{url + ":null", url + ":null"}));
        EXPECT_TRUE(ui().webLoaderPool().empty());
        // A file left here would be found by the next request, which would then fail to decode it
        // again instead of downloading.
        EXPECT_FALSE(fs::exists(UIExtend::NamesOf(url).filePath));  // nothing broken is kept
        ui().LoadSpriteByWWW(url, Recorder());
        ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 3; }));
        EXPECT_NE(sprites[2], nullptr);
        // Three requests but two hits: one for the failed download shared by two requesters, one
        // for the retry.
        EXPECT_EQ(Hits(path), 2);
    }
    EXPECT_TRUE(Logged(UIExtend::kNotSavedWarning));
}

TEST_F(UIExtendTest, EveryUrlMapsToAFileInsideTheCacheFolder) {
    const std::string folder = AppPath::RootPath + "icon/";
    // Parent steps both plain and percent-encoded, backslashes, an absolute path, an empty text
    // and a URL without a file name: each must still map to an ordinary file name in the folder.
    const std::vector<std::string> urls = {
        "http://h/a.png", "http://h/../../etc/passwd", "http://h/..%2F..%2Fx.png", "http://h/a\\..\\..\\b.png",
        "../../outside.png", "", "http://h/", "/absolute/path.png",
    };
    std::vector<std::string> seen;
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const UIExtend::WebNames names = UIExtend::NamesOf(url);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the path begins with the folder.
        ASSERT_EQ(names.filePath.rfind(folder, 0), 0u);
        const std::string leaf = names.filePath.substr(folder.size());
        // Exactly 40 lower-case hex digits leave no room for a separator or a dot, so nothing of
        // the URL's own path survives in the file name.
        EXPECT_EQ(leaf.size(), 40u);
        EXPECT_EQ(leaf.find_first_not_of("0123456789abcdef"), std::string::npos);
        std::string why;
        // The same URL must also give a download id that the HTTP loader accepts as a resource
        // name.
        EXPECT_TRUE(VelaNet::HttpLoadMgr::CheckResourceName(names.downloadId, why)) << why;
        seen.push_back(leaf);
    }
    // unique only finds equal neighbours, so the names have to be sorted first.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());  // two URLs never share a file

    // A request for such a URL writes nowhere else.
    StartServer();
    Route("/x.png", {{200, Png(2, 2)}});
    const std::string url = server.Url("/../../x.png");
    ui().LoadSpriteByWWW(url, Recorder());
    // Waits for an answer without asking whether it carries a picture; what matters here is only
    // where files end up.
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 1; }));
    for (const auto& entry : fs::recursive_directory_iterator(root / "data"))
        if (entry.is_regular_file() && entry.path().string().find("web") != std::string::npos)
            EXPECT_EQ(entry.path().string().rfind(folder, 0), 0u) << entry.path();
}

TEST_F(UIExtendTest, TheMinuteSweepDropsOnlyPicturesNobodyHoldsAndReleaseStopsIt) {
    StartServer();
    Route("/a.png", {{200, Png(2, 2)}});
    Route("/b.png", {{200, Png(2, 2)}});
    int listenerCalls = 0;
    UIExtend::SetSweepListener([&] { ++listenerCalls; });
    ui().LoadSpriteByWWW(server.Url("/a.png"), Recorder());
    ui().LoadSpriteByWWW(server.Url("/b.png"), Recorder());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 2; }));
    // The two downloads run side by side, so their answers come in either order.
    const size_t a = answers[0].rfind(server.Url("/a.png") + ":", 0) == 0 ? 0 : 1;
    // The line above falls back to index 1 without looking at it, so this confirms that the chosen
    // answer really belongs to a.png.
    ASSERT_EQ(answers[a].rfind(server.Url("/a.png") + ":", 0), 0u);
    ui().ReleaseSprite(sprites[a]);  // a: nobody holds it; b: still shown
    // The sweep interval is 1 minute, and a timer id other than -1 means that the timer is
    // running.
    EXPECT_EQ(ui().checkTime(), 1);
    ASSERT_NE(ui().checkTimer(), -1);
    // 1,830 frames, which at 30 frames per second is 61 seconds, just past one interval.
    Frames(30 * 61);
    EXPECT_GE(listenerCalls, 1);
    // Only b.png is left: its requester still holds it, while the count of a.png had dropped to 0.
    EXPECT_EQ(ui().webSpritesPool().size(), 1u);
    EXPECT_EQ(ui().webSpritesPool().count(UIExtend::NamesOf(server.Url("/b.png")).cacheKey), 1u);

    UIExtend::Release();
    // The instance is still usable after Release; only the timer has gone.
    EXPECT_EQ(ui().checkTimer(), -1);
    const int before = listenerCalls;
    // 1 - a is the index of b.png. With nobody holding it now, a sweep would remove it, so finding
    // it afterwards shows that none ran.
    ui().ReleaseSprite(sprites[1 - a]);
    Frames(30 * 61);
    EXPECT_EQ(listenerCalls, before);
    EXPECT_EQ(ui().webSpritesPool().size(), 1u);  // the caches stay
}

TEST_F(UIExtendTest, InitRegistersTheServiceOnceWithTheAtlasConfigurationName) {
    // SetUp has already initialised the service, so it is reset first; the registrar has to be in
    // place before the next initilize.
    UIExtend::ResetForTests();
    int calls = 0;
    UIExtend::SetRegistrar([&](VelaCommon::UI::ILocalization* l, VelaCommon::UI::ILink* k, const std::string& conf,
                               VelaCommon::UI::IUIResLoader* r) {
        ++calls;
        // An interface pointer may hold a different address from the object it belongs to, so it
        // is cast back to UIExtend before the addresses are compared.
        EXPECT_EQ(static_cast<void*>(static_cast<UIExtend*>(r)), static_cast<void*>(UIExtend::instance()));
        EXPECT_EQ(l->Get("title_1"), "title_1");
        k->onLink("chat|1");  // nothing happens
        EXPECT_EQ(conf, "");  // no settings built in this fixture
    });
    UIExtend::initilize();
    UIExtend::initilize();
    // Two initialisations but one registration. The count also proves that the checks inside the
    // registrar ran at all.
    EXPECT_EQ(calls, 1);
}

TEST_F(UIExtendTest, UiFilesAreReadOnlyFromBelowTheScriptFolder) {
    // The third name enters a folder and then climbs twice, ending one level above the start, so
    // checking only the beginning of a name would miss it.
    for (const char* name : {"../secret.txt", "/etc/passwd", "a/../../b", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ui().LoadFile(name), "");
    }
    EXPECT_TRUE(HasLog(engine::LogType::Error, "UIExtend.LoadFile"));
}

TEST_F(UIExtendTest, ChildHelpersAttachCopiesSetAlphaAndClearChildren) {
    engine::GameObject* parent = engine::GameObject::Create("panel");
    parent->SetLayer(5);
    engine::GameObject* templ = engine::GameObject::Create("row");
    // Position and inactive state are set to differ from what AddChild must produce, so the checks
    // below show that it resets the position, activates the copy and takes over the parent's
    // layer.
    templ->transform()->SetLocalPosition({3, 4, 5});
    templ->SetActive(false);
    engine::GameObject* inner = engine::GameObject::Create("label");
    inner->transform()->SetParent(templ->transform(), false);
    inner->AddComponent<engine::Image>()->SetColor({1, 0, 0, 0.5f});

    engine::GameObject* row = UIExtend::AddChild(parent, templ);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(row->transform()->parent(), parent->transform());
    EXPECT_EQ(row->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(row->layer(), 5);
    EXPECT_EQ(UIExtend::AddChild(parent, nullptr), nullptr);

    EXPECT_FLOAT_EQ(UIExtend::GetTransAlpha(templ->transform()), 0.5f);  // inactive ones count
    // Changes the copy only. The search below passes true to include inactive objects as well.
    UIExtend::setTransAlpha(row->transform(), 0.25f);
    auto* copied = row->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->color().a, 0.25f);
    EXPECT_FLOAT_EQ(copied->color().r, 1.0f);  // the colour is kept
    // The panel has no image of its own, so the value comes from the label two levels down.
    EXPECT_FLOAT_EQ(UIExtend::GetTransAlpha(parent->transform()), 0.25f);
    EXPECT_FLOAT_EQ(UIExtend::GetTransAlpha(nullptr), 0.0f);

    UIExtend::CleanChildGo(parent);
    // The children are counted only after a frame, as their removal need not be complete when the
    // call returns.
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    UIExtend::CleanChildGo(nullptr);
}

TEST_F(UIExtendTest, GridHeightHoldsWholeRows) {
    // The expected height is rows * 100 + (rows - 1) * 10 + 5, with a started row counted whole.
    // Seven children at 3 per row need 3 rows: 300 + 20 + 5 = 325. Without children only the extra
    // 5 remains, with no negative spacing.
    struct Case {
        int32_t perRow, children;
        float expected;
    };
    // cell height 100, spacing 10, addH 5
    for (const Case& c : std::vector<Case>{{3, 7, 3 * 100 + 2 * 10 + 5}, {3, 4, 2 * 100 + 10 + 5}, {3, 3, 105}, {3, 0, 5}, {1, 2, 215}}) {
        SCOPED_TRACE(std::to_string(c.perRow) + " per row, " + std::to_string(c.children) + " children");
        // A new grid for each case, so the cells of the previous one are not counted.
        engine::GameObject* go = engine::GameObject::Create("grid");
        auto* rect = go->AddComponent<engine::RectTransform>();
        auto* grid = go->AddComponent<engine::GridLayoutGroup>();
        grid->SetConstraintCount(c.perRow);
        // Width 80 and horizontal spacing 4 differ from the vertical values, so mixing up the axes
        // would give a wrong height.
        grid->SetCellSize({80, 100});
        grid->SetSpacing({4, 10});
        for (int i = 0; i < c.children; ++i) engine::GameObject::Create("cell")->transform()->SetParent(go->transform(), false);
        UIExtend::SetGridHeight(grid, 5);
        EXPECT_FLOAT_EQ(rect->rect().height, c.expected);
    }
    UIExtend::SetGridHeight(nullptr, 5);
}

TEST_F(UIExtendTest, TheUiCameraIsFoundByTagAndGivesTheScenePrefix) {
    EXPECT_EQ(UIExtend::getUiCamera(), nullptr);
    // Without a UI camera the prefix falls back to 1 on each axis, which leaves a scaled value
    // unchanged.
    EXPECT_EQ(UIExtend::getScenePrefix(), (engine::Vector3{1, 1, 1}));
    engine::GameObject* go = engine::GameObject::Create("UICamera");
    // The tag is what the lookup goes by; the object's name plays no part.
    go->SetTag("MainUI");
    auto* camera = go->AddComponent<engine::Camera>();
    // Half the screen's width and its full height, which come back below as the prefix's x of 0.5
    // and y of 1.
    camera->SetRect({0, 0, 0.5f, 1});
    EXPECT_EQ(UIExtend::getUiCamera(), camera);
    const engine::Vector3 prefix = UIExtend::getScenePrefix();
    EXPECT_FLOAT_EQ(prefix.x, 0.5f);
    EXPECT_FLOAT_EQ(prefix.y, 1.0f);
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(UIExtend::getUiCamera(), nullptr);  // the cached one went with its object
}

}  // namespace
}  // namespace noxtest
