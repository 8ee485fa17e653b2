/*
 * Plays the host services that the UI asks for, so a test decides when and how a sprite request
 * ends. StartService hands the one loader to the UI in all three of its roles; requests then queue
 * up with their callbacks, Answer completes them by index, and releases are written as text lines
 * in the order they come. TearDown releases the UI service before the engine fixture is taken
 * down.
 */
#pragma once
// The UI service point with a scripted resource loader: the atlas configuration text is set
// by the test, sprite requests wait until the test answers them (Answer), and releases are
// recorded. The atlas sprite service is started on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Sprite.h"
#include "support/EngineFixture.h"
#include "ui/UIAltasMgr.h"
#include "ui/UISupport.h"

namespace noxtest {

struct ScriptedLoader : VelaCommon::UI::Interface::ILocalization,
                        VelaCommon::UI::Interface::ILink,
                        VelaCommon::UI::Interface::IUIResLoader {
    using SpriteCb = VelaCommon::UI::Interface::SpriteCallback;
    using ModelCb = VelaCommon::UI::Interface::ModelCallback;
    struct Request {
        std::string name, atlas;
        SpriteCb cb;
    };
    std::string config;
    // Answered requests stay in the list, so an index keeps its meaning for the whole test.
    std::vector<Request> requests;
    std::vector<std::string> calls;  // releases and cache removals

    std::string Get(const std::string& key) override { return key; }
    void onLink(const std::string&) override {}
    std::string LoadFile(const std::string&) override { return config; }
    void LoadSprite(const std::string& n, const std::string& a, SpriteCb cb) override { requests.push_back({n, a, std::move(cb)}); }
    void LoadSpriteByWWW(const std::string& url, SpriteCb cb) override { requests.push_back({url, "www", std::move(cb)}); }
    // The two overloads write different lines, so a test can tell a release by sprite from one by
    // name.
    void ReleaseSprite(const std::shared_ptr<engine::Sprite>& s) override { calls.push_back("release " + (s ? s->name() : "null")); }
    void ReleaseSprite(const std::string& n) override { calls.push_back("release name " + n); }
    void RemoveCacheSprite(const std::string& n, const std::string& a) override { calls.push_back("uncache " + a + "/" + n); }
    void LoadModel(const std::string&, ModelCb, int32_t) override {}
    void UnLoadModel(const std::string&, const ModelCb&) override {}
    void ReleaseModel(engine::GameObject*) override {}
    void DeleteWebSprite(const std::string& url) override { calls.push_back("delete " + url); }

    // Answers request i with a new sprite of that name (or null).
    std::shared_ptr<engine::Sprite> Answer(size_t i, bool withSprite = true) {
        // at() throws for an index that was never requested.
        auto sprite = withSprite ? std::make_shared<engine::Sprite>(requests.at(i).name, engine::Rect{0, 0, 32, 16}) : nullptr;
        requests.at(i).cb(requests.at(i).name, sprite);
        return sprite;
    }
};

class ImageServiceTest : public EngineTest {
protected:
    // icon_1 appears twice and the first entry counts: asking for it gives gem, not late.
    static constexpr const char* kConfig = R"([
        {"id": "icon_1", "spriteName": "gem", "abName": "ui/icons"},
        {"id": "Icon_2", "spriteName": "coin", "abName": "ui/icons"},
        {"id": "icon_3", "spriteName": "gem", "abName": "ui/icons"},
        {"id": "icon_4", "spriteName": "gem", "abName": "ui/other"},
        {"id": "icon_1", "spriteName": "late", "abName": "ui/late"}
    ])";

    void StartService(const std::string& config = kConfig) {
        // The text must be in place before the service starts, as LoadFile hands it out.
        loader.config = config;
        VelaUI::UISupport::initilize(&loader, &loader, "altas.json", &loader);
    }
    void TearDown() override {
        // The service was given pointers to loader, so it goes first, while the loader still
        // exists.
        VelaUI::UISupport::Release();
        EngineTest::TearDown();
    }

    ScriptedLoader loader;
};

}  // namespace noxtest
