#pragma once
// Preloading of a story cut-scene: its camera paths (read and built at once into
// StoryCGPoolMgr::CPS) and its resources (asked of the pools one after the other, each object
// kept deactivated in StoryCGPoolMgr::PreObj).
//
// Each PreloadRes keeps its own completion, called once when every url queued up to its own
// has been answered; preloads that overlap share the one queue. A url that fails to load is
// logged ("Load CGRes Error url:" + url) and recorded without an object; a camera path that
// fails to load is logged and skipped. One instance, made on first use. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class CGPreloadHelper {
public:
    using Complete = std::function<void()>;

    static CGPreloadHelper* Instance();
    // Drops the instance; answers still on their way are then ignored (their objects go back
    // to the pools).
    static void Release();

    // Loads the camera paths, then queues the urls; complete follows once they are loaded.
    // With both lists absent complete runs at once. A null complete is skipped.
    void PreloadRes(const std::optional<std::vector<std::string>>& urls,
                    const std::optional<std::vector<int32_t>>& cameraPathIds, Complete complete);

    // Reads "data/camerapath/<id>.xml" through the file proxy, builds the path, names its
    // object "cpa_<id>" and registers it in CPS. An id already loaded is not read again. A
    // missing or empty file, or one the builder refuses, is logged once with the id, the file
    // and the first bad element, and nothing is registered. Whether CPS holds the id after.
    static bool LoadCameraPath(int32_t id);
    // The relative file name of a camera path.
    static std::string CameraPathFile(int32_t id);

    // Urls (and completions) still waiting in the queue.
    size_t pending() const { return queue_.size(); }

private:
    struct Item {
        std::string url;     // a url to load, or
        Complete complete;   // the completion of the preload whose urls end here
        bool isEnd = false;  // this item ends a preload's urls
    };

    // Runs the queue as a loop: answers that come inside the pool request (cached objects)
    // are taken by the loop, never by a nested run.
    void Run();
    void OnLoaded(uint64_t ticket, const std::string& url, engine::GameObject* object);

    std::deque<Item> queue_;
    bool waiting_ = false;  // a url was asked for and its answer has not come
    bool running_ = false;  // inside Run
    uint64_t ticket_ = 0;   // the request being waited for
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    static std::unique_ptr<CGPreloadHelper> instance_;
};
