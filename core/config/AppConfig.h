#pragma once
// The application configuration: one file in the user configuration folder (AppPath::
// UserCfgPath joined with CoreCfg's entryCfg) holding the standard Base64 text of a JSON
// object and a line break. On first run it is created from the packaged copy; a file that
// holds plain JSON is read as it is. Keys missing from the file keep the defaults below; a
// field without a default (std::nullopt) has no value unless the file gives one.
//
// A file that is missing and cannot be created, or that does not hold a JSON object whose
// values fit the fields, gives a record of defaults and a logged error. encryptKey is a
// secret: it is never logged. The record lives until the process ends. Main thread.
//
// A single instance: created by initilize, released by Release.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/data/TypeRegistry.h"

class AppConfig {
    NOX_TYPE(AppConfig)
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
    std::string order_url;
    std::string server_url;
    std::string notice_url;
    std::string uplog_url;
    std::string verify_url;
    std::string channelCommon_url;
    std::string moduleOpen_url;
    bool isdevelop = false;
    bool needUpdate = true;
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
    int32_t t = 0;   // start of the update interval, UTC seconds since 1970
    int32_t sh = 0;  // length of the update interval, hours
    int32_t offset = 0;
    // Not read from the file: offset, set after every load (bundles inside the package).
    uint64_t uoffset = 0;

    // Loads the file once (later calls do nothing).
    static void initilize();
    // The record, or null before initilize and after Release.
    static AppConfig* Instance() { return instance_.get(); }
    // Drops the record, so that the next initilize loads the file again (tests; the client
    // keeps it until the process ends). A second call does nothing.
    static void Release() { instance_.reset(); }

    // The update-needed flag: needUpdate when t <= 0; else whether more than sh hours have
    // passed since t, by the engine's UTC clock in whole seconds.
    bool IsNeedUpdate() const;

private:
    static std::unique_ptr<AppConfig> instance_;
};

NOX_DESCRIBE(AppConfig) {
    t.Field("language", &AppConfig::language);
    t.Field("log", &AppConfig::log);
    t.Field("update_url", &AppConfig::update_url);
    t.Field("update_sub_url", &AppConfig::update_sub_url);
    t.Field("update_list", &AppConfig::update_list);
    t.Field("clientVersion", &AppConfig::clientVersion);
    t.Field("resVersion", &AppConfig::resVersion);
    t.Field("version_lst", &AppConfig::version_lst);
    t.Field("absIconPath", &AppConfig::absIconPath);
    t.Field("login_url", &AppConfig::login_url);
    t.Field("order_url", &AppConfig::order_url);
    t.Field("server_url", &AppConfig::server_url);
    t.Field("notice_url", &AppConfig::notice_url);
    t.Field("uplog_url", &AppConfig::uplog_url);
    t.Field("verify_url", &AppConfig::verify_url);
    t.Field("channelCommon_url", &AppConfig::channelCommon_url);
    t.Field("moduleOpen_url", &AppConfig::moduleOpen_url);
    t.Field("isdevelop", &AppConfig::isdevelop);
    t.Field("needUpdate", &AppConfig::needUpdate);
    t.Field("localServerLst", &AppConfig::localServerLst);
    t.Field("clientlog_url", &AppConfig::clientlog_url);
    t.Field("developTag", &AppConfig::developTag);
    t.Field("headIconUrl", &AppConfig::headIconUrl);
    t.Field("reportUrl", &AppConfig::reportUrl);
    t.Field("suggestUrl", &AppConfig::suggestUrl);
    t.Field("activityDetailUrl", &AppConfig::activityDetailUrl);
    t.Field("tradeShareDetailUrl", &AppConfig::tradeShareDetailUrl);
    t.Field("responseComUrl", &AppConfig::responseComUrl);
    t.Field("clientLogUrl", &AppConfig::clientLogUrl);
    t.Field("examineUrl", &AppConfig::examineUrl);
    t.Field("encryptKey", &AppConfig::encryptKey);
    t.Field("isUWA", &AppConfig::isUWA);
    t.Field("isAAB", &AppConfig::isAAB);
    t.Field("t", &AppConfig::t);
    t.Field("sh", &AppConfig::sh);
    t.Field("offset", &AppConfig::offset);
    // Listed as not public so that the mapping never reads it from the file.
    t.Private("uoffset", &AppConfig::uoffset);
}
