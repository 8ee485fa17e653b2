#include "core/config/CoreCfgRule.h"

#include <cctype>

#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Log.h"

namespace {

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

// Calls part(text) for every part of the path between "/" or "\" separators, empty ones
// included; stops early when part returns false.
template <class F>
void ForEachPart(std::string_view path, F&& part) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (!part(path.substr(start, end - start))) return;
        start = end + 1;
    }
}

}  // namespace

const char* CoreCfgRule::OutsideReason(std::string_view path) {
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return "an absolute path";
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        return "an absolute path";
    if (path.find('\0') != std::string_view::npos) return "a path with a NUL character";
    bool climbs = false;
    ForEachPart(path, [&](std::string_view part) {
        climbs = part == "..";
        return !climbs;
    });
    return climbs ? "a path with a \"..\" part" : nullptr;
}

bool CoreCfgRule::NamesSubfolder(std::string_view path) {
    if (OutsideReason(path)) return false;
    bool below = false;
    ForEachPart(path, [&](std::string_view part) {
        below = !part.empty() && part != ".";
        return !below;
    });
    return below;
}

std::string CoreCfgRule::PackagedName(std::string_view folder, std::string_view file) {
    const std::string name = VelaUtils::PathText::Slashes(VelaUtils::PathText::Join(folder, file));
    const size_t slash = name.rfind('/');
    const size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(0, fileStart) + VelaUtils::FileUtils::RemoveExName(std::string_view(name).substr(fileStart));
}

// The mapping turns any JSON value into text (null becomes "null", a number its digits), so
// the kinds are checked on the plain parse of the same text, where null, numbers and
// containers keep their kind. Each value found wrong is replaced by the record's default,
// member by member, so one bad value does not cost the others.
void CoreCfgRule::CheckTextValues(std::string_view text, const VelaUtils::TypeInfo& type, void* record,
                                  const void* defaults, bool (*isPathKey)(std::string_view),
                                  std::string_view resource) {
    const VelaJson::JsonValue plain = VelaJson::Json::Deserialize(text);
    if (plain.kind() != VelaJson::JsonValue::Kind::Dict) return;
    const std::string where = std::string(resource) + ": \"";
    type.ForEachField(record, [&](const VelaUtils::FieldInfo& f, void* part) {
        if (f.Type().kind != VelaUtils::TypeKind::String) return;
        const VelaJson::JsonValue* given = plain.Find(f.name);
        if (!given) return;
        auto* value = static_cast<std::string*>(f.In(part));
        // part is the declaring part of record; the same offset in defaults is its default.
        const auto* fallback = reinterpret_cast<const std::string*>(
            static_cast<const char*>(defaults) + (reinterpret_cast<char*>(value) - static_cast<char*>(record)));
        if (given->kind() != VelaJson::JsonValue::Kind::String) {
            engine::Debug::LogError(where + f.name + "\" is " + KindName(*given) + ", not text; the default \"" +
                                    *fallback + "\" is used");
            *value = *fallback;
            return;
        }
        if (!isPathKey(f.name)) return;
        if (const char* why = OutsideReason(*value)) {
            engine::Debug::LogError(where + f.name + "\" is " + why + " (\"" + *value +
                                    "\"), but it must lie inside the data folder; the default \"" + *fallback +
                                    "\" is used");
            *value = *fallback;
        }
    });
}
