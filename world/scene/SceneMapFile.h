#pragma once
// The rule every per-map data file follows: the relative path is the kind's folder ("data/map/",
// "data/occlus/", "data/airwall/", "data/scenearea/") + map name + ".txt", lower-cased when
// running on Android or iOS; the whole path is the script root + that relative path; the file
// proxy is asked with both. A missing file means the map has no data of that kind. Static;
// main thread.
#include <optional>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "platform/engine/Log.h"

namespace SceneMapFile {

inline constexpr const char* kNavigation = "data/map/";
inline constexpr const char* kOcclusion = "data/occlus/";
inline constexpr const char* kAirWall = "data/airwall/";
inline constexpr const char* kSceneArea = "data/scenearea/";

struct Paths {
    std::string relative;
    std::string whole;
};

// Whether the name is one file-name component: not empty, no "/", "\" or NUL, no "..".
bool IsMapName(const std::string& name);
// The relative path of the map's file of that kind (folder as above).
std::string RelativePath(const std::string& folder, const std::string& name);
// Both paths; nullopt for a name that is not one file-name component (nothing is built from it).
std::optional<Paths> PathsOf(const std::string& folder, const std::string& name);
// Whether the file proxy has the file.
bool Exists(const Paths& paths);
// The file's text; nullopt when the proxy could not read it (it logged why).
std::optional<std::string> LoadText(const Paths& paths);
// The file's bytes; nullopt when the proxy could not read it (it logged why).
std::optional<std::vector<uint8_t>> LoadBytes(const Paths& paths);

// The text of the map's file of that kind for a reader named owner: nullopt for a name that is
// not one file name (logged as owner's error), a missing file (not logged: the map has no
// such data) or a file that could not be read (logged). relative gets the relative path.
std::optional<std::string> ReadText(const std::string& folder, const std::string& name, const std::string& owner,
                                    std::string& relative);

// The map's JSON file of that kind mapped by member name onto T, as ReadText; a text that does
// not map is logged as owner's error, followed by what that means (consequence).
template <class T>
std::optional<T> ReadRecord(const std::string& folder, const std::string& name, const std::string& owner,
                            const std::string& consequence) {
    std::string relative;
    std::optional<std::string> text = ReadText(folder, name, owner, relative);
    if (!text) return std::nullopt;
    std::optional<T> record = VelaJson::Json::ToObject<T>(*text);
    if (!record) engine::Debug::LogError(owner + ": " + relative + ": the text does not map onto its records; " + consequence);
    return record;
}

}  // namespace SceneMapFile
