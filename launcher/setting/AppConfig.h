#pragma once
// The launcher's view of the application configuration: the record the packaged copy and the
// user file (Base64 of compact JSON, one line) map onto, by key name. The game side reads the
// same file through its own AppConfig; keys the launcher does not know are kept (extras) and
// written back, so a save here loses nothing the game side reads. encryptKey is a secret: it
// is never logged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/JsonValue.h"
#include "core/data/TypeRegistry.h"

namespace VelaLauncher::Setting {

class AppConfig {
    NOX_TYPE(AppConfig)
    // No default: absent unless the file gives them (absent ones are not written back).
    std::optional<std::string> language;
    int32_t log = 0;
    std::optional<std::string> update_url;
    std::optional<std::string> update_sub_url;
    std::optional<std::string> update_list;
    std::optional<std::string> clientVersion;
    std::optional<std::string> resVersion;
    std::string version_lst;
    std::string absIconPath = "icon/";
    std::string login_url;
    std::string server_url;
    std::string notice_url;
    std::string uplog_url;
    std::string verify_url;
    std::string channelCommon_url;
    std::string moduleOpen_url;
    bool isdevelop = false;
    bool needUpdate = true;
    bool isShowLoading = true;
    std::string localServerLst;
    std::string clientlog_url;
    std::string developTag;
    std::string headIconUrl;
    std::string reportUrl;
    std::string suggestUrl;
    std::string activityDetailUrl;
    std::string tradeShareDetailUrl;
    std::string responseComUrl;
    std::string clientLogUrl;
    std::string examineUrl;
    std::string encryptKey;
    bool isUWA = false;
    bool isAAB = false;
    int32_t t = 0;
    int32_t sh = 0;
    int32_t offset = 0;
    // Members of the file this record has no field for, in file order. Not described, so the
    // mapping and the serialiser never see it.
    VelaJson::JsonDict extras;

    // The record of a JSON object text: false, out untouched and the reason in error (never
    // the content) when the text is not a JSON object or a value does not fit its field.
    static bool FromJson(std::string_view json, AppConfig& out, std::string& error);
    // Compact JSON of every field in declaration order (absent optional texts left out), then
    // the extras.
    std::string ToJson() const;
};

}  // namespace VelaLauncher::Setting

NOX_DESCRIBE(VelaLauncher::Setting::AppConfig) {
    using C = VelaLauncher::Setting::AppConfig;
    t.Field("language", &C::language);
    t.Field("log", &C::log);
    t.Field("update_url", &C::update_url);
    t.Field("update_sub_url", &C::update_sub_url);
    t.Field("update_list", &C::update_list);
    t.Field("clientVersion", &C::clientVersion);
    t.Field("resVersion", &C::resVersion);
    t.Field("version_lst", &C::version_lst);
    t.Field("absIconPath", &C::absIconPath);
    t.Field("login_url", &C::login_url);
    t.Field("server_url", &C::server_url);
    t.Field("notice_url", &C::notice_url);
    t.Field("uplog_url", &C::uplog_url);
    t.Field("verify_url", &C::verify_url);
    t.Field("channelCommon_url", &C::channelCommon_url);
    t.Field("moduleOpen_url", &C::moduleOpen_url);
    t.Field("isdevelop", &C::isdevelop);
    t.Field("needUpdate", &C::needUpdate);
    t.Field("isShowLoading", &C::isShowLoading);
    t.Field("localServerLst", &C::localServerLst);
    t.Field("clientlog_url", &C::clientlog_url);
    t.Field("developTag", &C::developTag);
    t.Field("headIconUrl", &C::headIconUrl);
    t.Field("reportUrl", &C::reportUrl);
    t.Field("suggestUrl", &C::suggestUrl);
    t.Field("activityDetailUrl", &C::activityDetailUrl);
    t.Field("tradeShareDetailUrl", &C::tradeShareDetailUrl);
    t.Field("responseComUrl", &C::responseComUrl);
    t.Field("clientLogUrl", &C::clientLogUrl);
    t.Field("examineUrl", &C::examineUrl);
    t.Field("encryptKey", &C::encryptKey);
    t.Field("isUWA", &C::isUWA);
    t.Field("isAAB", &C::isAAB);
    t.Field("t", &C::t);
    t.Field("sh", &C::sh);
    t.Field("offset", &C::offset);
}
