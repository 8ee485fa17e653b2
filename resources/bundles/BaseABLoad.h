#pragma once
// Finds and opens one bundle file: the downloaded copy at the url when it is there and opens,
// else the copy in the application package's streaming assets (on platforms other than
// Android at the byte offset uoffset of the application configuration). With a completion the
// load is a frame-stepped task on the task host and the completion gets (bundle, reason);
// without one the bundle is opened at once and returned. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {
class AssetBundle;
}

namespace VelaBundle {

class BaseABLoad {
public:
    using CallBack = std::function<void(std::shared_ptr<engine::AssetBundle> bundle, const std::string& reason)>;
    // Where a bundle may be read from, in the order tried: (path or url, byte offset).
    using Candidates = std::vector<std::pair<std::string, uint64_t>>;

    virtual ~BaseABLoad() = default;

    // name: the bundle path; url: the root folder joined with it. With callBack: starts the
    // task and returns null; without: the opened bundle or null.
    virtual std::shared_ptr<engine::AssetBundle> getAssetBundle(const std::string& name, const std::string& url,
                                                                CallBack callBack);
    // Opens the first candidate that opens; a downloaded copy that does not open is logged and
    // the packaged one is used.
    virtual std::shared_ptr<engine::AssetBundle> syncLoader(const Candidates& candidates);
    // The frame-stepped load over the candidates.
    virtual engine::Routine doLoad(Candidates candidates, CallBack callBack);

protected:
    virtual Candidates candidates(const std::string& name, const std::string& url) const;
    // The reason prefix of a failed load on this platform ("1_reason: " on Windows, else "3_reason: ").
    static std::string FailPrefix();
};

}  // namespace VelaBundle
