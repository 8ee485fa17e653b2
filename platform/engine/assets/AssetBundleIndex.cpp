// The index is read in one pass over the parsed JSON: the shape first (an object with the
// format and an "assets" array no longer than the cap), then each asset, so an error names
// the first bad asset by position. Names are checked before they are lower-cased or stored.
#include "platform/engine/assets/AssetBundleIndex.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/base/AsciiCase.h"
#include "platform/engine/JsonFields.h"

namespace engine {
namespace {
// The name quoted for a message: control bytes and NUL shown as \xNN, long names cut.
std::string Quoted(std::string_view name) {
    std::string out = "\"";
    // The cut counts bytes of the name, not of the output: 120 control bytes still give 480
    // characters plus the quotes.
    for (size_t i = 0; i < name.size() && i < 120; ++i) {
        // The unsigned cast matters where char is signed: a UTF-8 byte such as 0xE4 would be
        // negative there, pass the test below as a control byte and index hex out of range.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // The high four bits pick the first digit and the low four the second: 0x1f gives 1
            // and 15, shown as \x1f.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (name.size() > 120) out += "...";
    return out + "\"";
}
}  // namespace

// On refusal, why is a phrase that continues a sentence after the quoted name, as Parse uses it;
// on success it is left untouched.
bool AssetBundleIndex::IsSafeName(std::string_view name, std::string& why) {
    if (name.empty()) {
        why = "is empty";
        return false;
    }
    if (name.find('\0') != std::string_view::npos) {
        why = "holds a NUL";
        return false;
    }
    // The emptiness check above makes front() valid here, and the size test guards name[1]. A
    // colon in second place is refused whatever the first character is.
    if (name.front() == '/' || name.front() == '\\' || (name.size() >= 2 && name[1] == ':')) {
        why = "is an absolute path";
        return false;
    }
    size_t start = 0;
    // The bound is <= so that the empty part after a trailing separator is still visited; substr
    // accepts a start equal to the size. The last part sets start to size + 1, which ends the
    // loop.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Whole parts are compared, so "a..b" passes. For "a/.." the first round takes "a" and
        // moves start to 2, then the second takes ".." and refuses the name.
        if (name.substr(start, end - start) == "..") {
            why = "climbs out of the bundle with \"..\"";
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<AssetBundleIndex> AssetBundleIndex::Parse(std::string_view text, std::string& error) {
    // Checked before parsing, so the work and memory spent on outside text are bounded. An index
    // of exactly 4194304 bytes is still accepted.
    if (text.size() > kMaxIndexBytes) {
        error = "index of " + std::to_string(text.size()) + " bytes is above the limit of " + std::to_string(kMaxIndexBytes);
        return std::nullopt;
    }
    std::string parseError;
    auto root = json::Parse(text, &parseError);
    // Two failures share this branch: an empty root means the text did not parse and carries the
    // parser's message, while a parsed array or number gets the fixed text.
    if (!root || !root->is_object()) {
        error = root ? "index is not a JSON object" : "index is not valid JSON: " + parseError;
        return std::nullopt;
    }
    const json::Value& format = json::Member(*root, "format");
    // The type test must come first, since get<int64_t>() throws on a text. A format written as
    // 1.0 is a floating-point number in JSON terms here and is refused.
    if (!format.is_number_integer() || format.get<int64_t>() != kFormat) {
        error = "index format is not " + std::to_string(kFormat);
        return std::nullopt;
    }
    const json::Value& assets = json::Member(*root, "assets");
    if (!assets.is_array()) {
        error = "index has no \"assets\" array";
        return std::nullopt;
    }
    // This must stay ahead of the reserve below, which allocates by the count the index claims.
    if (assets.size() > kMaxAssets) {
        error = "index lists " + std::to_string(assets.size()) + " assets, above the limit of " + std::to_string(kMaxAssets);
        return std::nullopt;
    }
    AssetBundleIndex index;
    const json::Value& name = json::Member(*root, "name");
    // A missing or null name is accepted and leaves index.name empty; a number or an object is an
    // error.
    if (!name.is_null() && !name.is_string()) {
        error = "index \"name\" is not a text";
        return std::nullopt;
    }
    if (name.is_string()) index.name = name.get<std::string>();
    for (const json::Value& dependency : json::Items(*root, "dependencies")) {
        if (!dependency.is_string()) {
            error = "index \"dependencies\" holds a value that is not a text";
            return std::nullopt;
        }
        index.dependencies.push_back(dependency.get<std::string>());
    }
    // Holds the lower-cased names, so "A.png" and "a.png" count as the same asset and the second
    // is refused.
    std::unordered_set<std::string> seen;
    index.assets.reserve(assets.size());
    for (size_t i = 0; i < assets.size(); ++i) {
        const json::Value& item = assets[i];
        const std::string where = "asset " + std::to_string(i);
        const json::Value& assetName = json::Member(item, "name");
        const json::Value& type = json::Member(item, "type");
        const json::Value& entry = json::Member(item, "entry");
        if (!assetName.is_string() || !type.is_string() || !entry.is_string()) {
            error = where + " needs text \"name\", \"type\" and \"entry\"";
            return std::nullopt;
        }
        std::string why;
        // These references point into root, which outlives the loop and is not changed by it, so
        // no text is copied before the checks pass.
        const std::string& nameText = assetName.get_ref<const std::string&>();
        const std::string& entryText = entry.get_ref<const std::string&>();
        if (!IsSafeName(nameText, why)) {
            error = where + " name " + Quoted(nameText) + " " + why;
            return std::nullopt;
        }
        if (!IsSafeName(entryText, why)) {
            error = where + " entry " + Quoted(entryText) + " " + why;
            return std::nullopt;
        }
        // The match is exact, including case: "Prefab" is known, "prefab" is an unknown type.
        auto parsedType = ParseAssetTypeName(type.get_ref<const std::string&>());
        if (!parsedType) {
            error = where + " " + Quoted(nameText) + " has the unknown type " + Quoted(type.get_ref<const std::string&>());
            return std::nullopt;
        }
        // Just the name is lower-cased; the entry keeps its case because it names the zip entry as
        // stored.
        AssetBundleEntry asset{base::AsciiLowered(nameText), *parsedType, entryText};
        // insert copies the name into the set, so moving asset into the list afterwards leaves
        // seen intact. Entries are not tracked, so two assets may share one.
        if (!seen.insert(asset.name).second) {
            error = where + " name " + Quoted(asset.name) + " is listed twice";
            return std::nullopt;
        }
        index.assets.push_back(std::move(asset));
    }
    return index;
}

// Fields are written as they stand, without the checks of Parse, so a caller that fills the index
// by hand must keep to the same name rules for the text to be read back.
std::string AssetBundleIndex::ToJson() const {
    json::Value root = json::Value::object();
    root["format"] = kFormat;
    root["name"] = name;
    root["dependencies"] = dependencies;
    json::Value list = json::Value::array();
    for (const AssetBundleEntry& a : assets)
        list.push_back(json::Value{{"name", a.name}, {"type", AssetTypeName(a.type)}, {"entry", a.entry}});
    root["assets"] = std::move(list);
    // One space of indent, with non-ASCII text left as UTF-8. The replace handler turns ill-formed
    // UTF-8 into U+FFFD; with the default handler dump would throw.
    return root.dump(1, ' ', false, json::Value::error_handler_t::replace);
}

}  // namespace engine

