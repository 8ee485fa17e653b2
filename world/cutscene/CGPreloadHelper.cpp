// The preload queue holds urls and, after the urls of each PreloadRes, that preload's
// completion. Run takes items from the front until it has to wait: a url is asked of the pools
// and, when the answer comes inside the request (a cached object), the loop simply goes on; an
// answer on a later frame starts the loop again. So a long list of cached urls runs in one
// flat loop, never as a chain of nested calls, and every preload's completion runs exactly
// once, after the urls queued before it.
//
// Each request carries a ticket and a weak token of the instance: an answer for an instance
// that was released gives its object back to the pools and changes nothing else.
#include "world/cutscene/CGPreloadHelper.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/config/AppPath.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/FileProxy.h"
#include "resources/pools/PoolMgr.h"
#include "world/camerapath/CameraPath.h"
#include "world/cutscene/StoryCGPoolMgr.h"

std::unique_ptr<CGPreloadHelper> CGPreloadHelper::instance_;

CGPreloadHelper* CGPreloadHelper::Instance() {
    if (!instance_) instance_ = std::make_unique<CGPreloadHelper>();
    return instance_.get();
}

void CGPreloadHelper::Release() { instance_.reset(); }

std::string CGPreloadHelper::CameraPathFile(int32_t id) {
    std::string path = "data/camerapath/" + std::to_string(id) + ".xml";
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path;
}

bool CGPreloadHelper::LoadCameraPath(int32_t id) {
    auto& paths = StoryCGPoolMgr::Instance()->CPS;
    if (auto it = paths.find(id); it != paths.end()) {
        if (it->second.IsLive()) return true;
        paths.erase(it);  // its object went away: read the file again
    }
    const std::string relative = CameraPathFile(id);
    const std::string text =
        VelaFile::FileProxy::LoadFile(VelaUtils::PathText::Join(AppPath::ScriptPath, relative), relative);
    const std::string where = "CGPreloadHelper: camera path " + std::to_string(id) + " (" + relative + ")";
    if (text.empty()) {
        engine::Debug::LogError(where + " is missing or empty");
        return false;
    }
    std::string error;
    engine::GameObject* object = CameraPath::InstanceForXML(text, &error);
    if (!object) {
        engine::Debug::LogError(where + " did not load: " + error);
        return false;
    }
    object->SetName("cpa_" + std::to_string(id));
    paths[id] = object;
    return true;
}

void CGPreloadHelper::PreloadRes(const std::optional<std::vector<std::string>>& urls,
                                 const std::optional<std::vector<int32_t>>& cameraPathIds, Complete complete) {
    if (!urls && !cameraPathIds) {
        if (complete) complete();
        return;
    }
    if (cameraPathIds)
        for (int32_t id : *cameraPathIds) (void)LoadCameraPath(id);  // a failure is logged; the preload goes on
    if (urls)
        for (const std::string& url : *urls) queue_.push_back({url, nullptr, false});
    queue_.push_back({std::string(), std::move(complete), true});
    Run();
}

void CGPreloadHelper::Run() {
    if (running_) return;
    running_ = true;
    while (!waiting_ && !queue_.empty()) {
        Item item = std::move(queue_.front());
        queue_.pop_front();
        if (item.isEnd) {
            if (item.complete) {
                std::weak_ptr<int> alive = alive_;
                item.complete();
                if (alive.expired()) return;  // the completion released the helper
            }
            continue;
        }
        waiting_ = true;
        const uint64_t ticket = ++ticket_;
        std::weak_ptr<int> alive = alive_;
        const std::string url = item.url;
        VelaBundle::PoolMgr::Create(
            url,
            VelaBundle::PoolObjHandler([this, alive, ticket, url](const std::string&, bool, engine::GameObject* obj) {
                if (alive.expired()) {
                    VelaBundle::PoolMgr::Destroy(obj);
                    return;
                }
                OnLoaded(ticket, url, obj);
            }),
            false, VelaBundle::PoolType::None, VelaBundle::PoolUseType::None, 2, 0);
    }
    running_ = false;
}

void CGPreloadHelper::OnLoaded(uint64_t ticket, const std::string& url, engine::GameObject* object) {
    if (ticket != ticket_ || !waiting_) {
        VelaBundle::PoolMgr::Destroy(object);  // not the answer being waited for
        return;
    }
    if (!object) engine::Debug::LogError("Load CGRes Error url:" + url);
    else object->SetActive(false);
    auto& preloaded = StoryCGPoolMgr::Instance()->PreObj;
    if (preloaded.find(url) == preloaded.end())
        preloaded.emplace(url, object);
    else
        VelaBundle::PoolMgr::Destroy(object);  // the url's first object stays; this copy is not kept anywhere
    waiting_ = false;
    Run();
}
