// Arbitrary bytes as an unscrambled version reply: the reader refuses them or gives a data
// reply whose two versions are in the version format (they convert without throwing and
// round-trip through the integer), or a "msg" reply. It never throws. Seeds:
// fuzz/seeds/VersionReplyFuzz.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/version/NoxUpdateAgent.h"
#include "launcher/version/VersionHelper.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    using VelaLauncher::Version::NoxUpdateAgent;
    using VelaLauncher::Version::Utils::VersionHelper;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const NoxUpdateAgent::Reply reply = NoxUpdateAgent::ReadReply(text);
    switch (reply.kind) {
        case NoxUpdateAgent::Reply::Kind::Data:
            for (const std::string& v : {reply.cfg.clientVersion, reply.cfg.resourceVersion}) {
                int64_t version = 0;
                std::string error;
                if (!VersionHelper::TryStrToVersion(v, version, error) || version < 0) std::abort();
                if (VersionHelper::strToVersion(VersionHelper::intToStrVersion(version)) != version) std::abort();
            }
            break;
        case NoxUpdateAgent::Reply::Kind::Msg: break;
        case NoxUpdateAgent::Reply::Kind::Unreadable:
            if (reply.error.empty()) std::abort();
            break;
    }
    return 0;
}
