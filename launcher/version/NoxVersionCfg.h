#pragma once
// The "data" object of the version server's reply, every member a text, mapped by key name;
// a key the reply leaves out keeps its default.
#include <string>

#include "core/data/TypeRegistry.h"

namespace VelaLauncher::Cfg {

struct NoxVersionCfg {
    NOX_TYPE(NoxVersionCfg)
    std::string clientVersion;      // dotted client version the server publishes
    std::string clientUrl;          // base URL of application packages (or their page)
    std::string resourceVersion;    // dotted resource version the server publishes
    std::string resourceUrl;        // base URL of resource and patch archives
    std::string is_enforce_update;  // "1": a client newer than the published one is forced too
    std::string download_url;       // base URL of the downloader for relative names
    std::string updateListUrl;      // URL of the patch list
    std::string internalUpdate = "1";  // "1": the package downloads in the client
    std::string checkedVersion;     // "<client int>.<resource int>" of the build under review
    std::string is_showloading = "1";  // "1": the loading screen shows its progress bar
    // Optional checks of the full resource archive and of the application package: the length
    // in bytes and the digest the downloader checks (as a patch's filecrc); empty: no check.
    std::string resourceSize;
    std::string resourceCrc;
    std::string clientSize;
    std::string clientCrc;
};

}  // namespace VelaLauncher::Cfg

NOX_DESCRIBE(VelaLauncher::Cfg::NoxVersionCfg) {
    using C = VelaLauncher::Cfg::NoxVersionCfg;
    t.Field("clientVersion", &C::clientVersion);
    t.Field("clientUrl", &C::clientUrl);
    t.Field("resourceVersion", &C::resourceVersion);
    t.Field("resourceUrl", &C::resourceUrl);
    t.Field("is_enforce_update", &C::is_enforce_update);
    t.Field("download_url", &C::download_url);
    t.Field("updateListUrl", &C::updateListUrl);
    t.Field("internalUpdate", &C::internalUpdate);
    t.Field("checkedVersion", &C::checkedVersion);
    t.Field("is_showloading", &C::is_showloading);
    t.Field("resourceSize", &C::resourceSize);
    t.Field("resourceCrc", &C::resourceCrc);
    t.Field("clientSize", &C::clientSize);
    t.Field("clientCrc", &C::clientCrc);
}
