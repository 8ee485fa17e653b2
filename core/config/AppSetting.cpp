// AppSetting reads the packaged core configuration once and resolves every folder from it.
// The record is kept even when the resource is missing or broken (defaults, logged), because
// every later service reads the paths; a folder that cannot be created is logged and the
// later ones are skipped, as construction must still complete.
#include "core/config/AppSetting.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "core/config/AppPath.h"
#include "core/config/ConfigJson.h"
#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::unique_ptr<AppSetting> AppSetting::instance_;

namespace {
constexpr int32_t kNeverSleep = -1;

std::string PackagedName(const std::string& folder, const std::string& file) {
    std::string name = VelaUtils::PathText::Join(folder, file);
    std::replace(name.begin(), name.end(), '\\', '/');
    return VelaUtils::FileUtils::RemoveExName(name);
}

// The keys of CoreCfg whose text is a name, not a path below a folder.
bool IsPathKey(std::string_view key) {
    return key != "buildFrom" && key != "appTag" && key != "sdkTag" && key != "lowQualityModel";
}

const char* KindName(const VelaJson::JsonValue& value) {
    using Kind = VelaJson::JsonValue::Kind;
    switch (value.kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a bool";
        case Kind::Int:
        case Kind::Double: return "a number";
        case Kind::String: return "text";
        case Kind::List: return "an array";
        case Kind::Dict: return "an object";
    }
    return "of another kind";
}

// Why a configured path would lead out of the folder it is joined to, or null when it stays
// inside: a path joined to a folder gives that path itself when it is absolute (a leading "/"
// or "", or a drive letter), and a ".." part climbs above the folder ("/" and "" both
// separate parts). The empty path is the folder itself.
const char* OutsideReason(std::string_view path) {
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return "an absolute path";
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        return "an absolute path";
    if (path.find('\0') != std::string_view::npos) return "a path with a NUL character";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return "a path with a \"..\" part";
        start = end + 1;
    }
    return nullptr;
}

}  // namespace

std::string AppSetting::BaseFolder() {
    if (engine::Application::isMobilePlatform()) return engine::Application::persistentDataPath() + "/";
    std::string data = engine::Application::dataPath();
    const size_t slash = data.rfind('/');
    return slash == std::string::npos ? data : data.substr(0, slash + 1);
}

AppSetting::AppSetting() = default;

void AppSetting::initilize() {
    if (instance_) return;
    instance_.reset(new AppSetting());
    instance_->build();
}

void AppSetting::Release() { instance_.reset(); }

AppSetting* AppSetting::Instance() { return instance_.get(); }

const AppSetting::CoreCfg& AppSetting::Cfg() {
    static const CoreCfg defaults;
    return instance_ ? instance_->cfg_ : defaults;
}

std::string AppSetting::InternalAppCfg() { return instance_ ? instance_->internalAppCfg_ : std::string(); }
std::string AppSetting::InternalPlatformCfg() { return instance_ ? instance_->internalPlatformCfg_ : std::string(); }
std::string AppSetting::InternalSDKCfg() { return instance_ ? instance_->internalSdkCfg_ : std::string(); }

void AppSetting::SetFrameRate(int32_t frames) { engine::Application::SetTargetFrameRate(frames); }

bool AppSetting::InstallApp(const std::string& text) {
    const std::string file = VelaUtils::PathText::Join(AppPath::UserCfgPath, Cfg().installCfg);
    try {
        VelaUtils::FileUtils::SaveFile(file, text);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("InstallApp: cannot write " + file + ": " + e.what());
        return false;
    }
}

// The mapping turns any JSON value into text (null becomes "null", a number its digits), so
// the kinds are checked on the plain parse of the same text, where null, numbers and
// containers keep their kind. Each value found wrong is logged with its key and replaced by
// the record's default, member by member, so one bad value does not cost the others.
void AppSetting::checkValues(std::string_view text) {
    const VelaJson::JsonValue plain = VelaJson::Json::Deserialize(text);
    if (plain.kind() != VelaJson::JsonValue::Kind::Dict) return;
    static const CoreCfg defaults;
    const std::string where = std::string(kCoreCfgResource) + ": \"";
    VelaUtils::TypeOf<CoreCfg>().ForEachField(&cfg_, [&](const VelaUtils::FieldInfo& f, void* part) {
        if (f.Type().kind != VelaUtils::TypeKind::String) return;
        const VelaJson::JsonValue* given = plain.Find(f.name);
        if (!given) return;
        auto* value = static_cast<std::string*>(f.In(part));
        const std::string& fallback = *static_cast<const std::string*>(f.In(static_cast<const void*>(&defaults)));
        if (given->kind() != VelaJson::JsonValue::Kind::String) {
            engine::Debug::LogError(where + f.name + "\" is " + KindName(*given) + ", not text; the default \"" +
                                    fallback + "\" is used");
            *value = fallback;
            return;
        }
        if (!IsPathKey(f.name)) return;
        if (const char* why = OutsideReason(*value)) {
            engine::Debug::LogError(where + f.name + "\" is " + why + " (\"" + *value +
                                    "\"), but it must lie inside the data folder; the default \"" + fallback +
                                    "\" is used");
            *value = fallback;
        }
    });
}

void AppSetting::build() {
    engine::Screen::SetSleepTimeout(kNeverSleep);

    if (auto asset = engine::Resources::Load(kCoreCfgResource)) {
        std::string error;
        auto tree = ConfigJson::ParseObject(asset->text(), error);
        if (!tree || !ConfigJson::MapRecord(*tree, cfg_, error))
            engine::Debug::LogError(std::string(kCoreCfgResource) + " is unreadable (" + error + "); the defaults are used");
        else
            checkValues(asset->text());
        engine::Resources::UnloadAsset(asset);
    } else {
        engine::Debug::LogError("CoreCfg is not find");
    }

    const std::string base = BaseFolder();
    rootPath_ = AppPath::RootPath = VelaUtils::PathText::Join(base, cfg_.absRootPath);
    scriptPath_ = AppPath::ScriptPath = VelaUtils::PathText::Join(rootPath_, cfg_.absScriptPath);
    logPath_ = AppPath::LogPath = VelaUtils::PathText::Join(rootPath_, cfg_.absLogPath);
    resPath_ = AppPath::ResPath = VelaUtils::PathText::Join(rootPath_, cfg_.absResourcePath);
    userCfgPath_ = AppPath::UserCfgPath = VelaUtils::PathText::Join(rootPath_, cfg_.absCfgPath);
    clientTrace_ = AppPath::ClientTrace = VelaUtils::PathText::Join(rootPath_, cfg_.absClientTrace);
    AppPath::ConfigPath = VelaUtils::PathText::Join(scriptPath_, cfg_.absConfigPath);
    AppPath::MapNavConfigPath = VelaUtils::PathText::Join(scriptPath_, cfg_.mapCfgPah);
    AppPath::MapAreaConfigPath = VelaUtils::PathText::Join(scriptPath_, cfg_.mapAreaCfgPath);

    internalAppCfg_ = PackagedName(cfg_.absCfgPath, cfg_.entryCfg);
    internalPlatformCfg_ = PackagedName(cfg_.absCfgPath, cfg_.platformCfg);
    internalSdkCfg_ = PackagedName(cfg_.absCfgPath, cfg_.sdkCfg) + "_" + cfg_.appTag;

    try {
        for (const std::string* folder : {&rootPath_, &scriptPath_, &logPath_, &resPath_, &userCfgPath_}) {
            if (folder->empty() || std::filesystem::is_directory(*folder)) continue;
            std::filesystem::create_directories(*folder);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("初始化失败 ") + e.what());
    }
}
