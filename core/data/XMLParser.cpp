// pugixml parses (it expands only the predefined and numeric entities and reads no document
// type), and the result is copied into plain XmlElement values so callers keep no parser
// document alive. Table rows are read straight from those values.
#include "core/data/XMLParser.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <stdexcept>

#include "core/config/AppPath.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "core/text/TextNumber.h"
#include "core/text/Utf8.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;
using VelaUtils::PathText;
using VelaUtils::TextNumber;

namespace {

// Trims Unicode white space from both ends, as the platform's Trim does.
std::string Trim(std::string_view text) {
    size_t pos = 0, first = std::string_view::npos, last = 0;
    while (pos < text.size()) {
        size_t at = pos;
        char32_t c = VelaUtils::Utf8::Next(text, pos);
        if (!VelaUtils::Utf8::IsWhiteSpace(c)) {
            if (first == std::string_view::npos) first = at;
            last = pos;
        }
    }
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first));
}

bool Copy(const pugi::xml_node& from, XmlElement& to, int depth) {
    if (depth > XMLParser::kMaxDepth) return false;
    to.tag = from.name();
    for (const pugi::xml_attribute& a : from.attributes()) to.attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : from.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            to.text += child.value();
        } else if (child.type() == pugi::node_element) {
            to.children.emplace_back();
            if (!Copy(child, to.children.back(), depth + 1)) return false;
        }
    }
    return true;
}

std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    for (;;) {
        size_t cut = text.find(',', pos);
        out.push_back(text.substr(pos, cut == std::string_view::npos ? std::string_view::npos : cut - pos));
        if (cut == std::string_view::npos) return out;
        pos = cut + 1;
    }
}

std::vector<float> Floats(std::string_view att, size_t count, const char* what) {
    auto pieces = Pieces(att);
    if (pieces.size() < count)
        throw std::invalid_argument(std::string(what) + ": \"" + std::string(att) + "\" has fewer than " +
                                    std::to_string(count) + " values");
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i) out.push_back(TextNumber::Parse<float>(pieces[i]));
    return out;
}

bool HasTypeSuffix(const std::string& tag) {
    if (tag.size() <= 2 || tag[tag.size() - 2] != '_') return false;
    char s = tag.back();
    return s == 'i' || s == 's' || s == 'f' || s == 'l' || s == 'k' || s == 'm';
}

void WriteFile(const std::string& fileName, const void* data, size_t size) {
    fs::path path(fileName);
    if (path.has_parent_path() && !fs::is_directory(path.parent_path())) fs::create_directories(path.parent_path());
    if (fs::exists(fs::symlink_status(path))) fs::remove(path);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (size) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.flush();
    if (!out)
        throw fs::filesystem_error("cannot write file", path, std::make_error_code(std::errc::io_error));
}

template <class Key>
void AddRow(std::map<Key, std::map<std::string, std::string>>& map, Key key, const XmlElement& row, bool stripSuffix) {
    if (map.count(key)) return;
    auto& columns = map[key];
    for (size_t i = 1; i < row.children.size(); ++i) {
        std::string tag = row.children[i].tag;
        if (stripSuffix && HasTypeSuffix(tag)) tag.resize(tag.size() - 2);
        columns.emplace(std::move(tag), Trim(row.children[i].text));  // the first of a name wins
    }
}

}  // namespace

const std::string* XmlElement::Attribute(std::string_view name) const {
    for (const auto& [n, v] : attributes)
        if (n == name) return &v;
    return nullptr;
}

std::optional<std::string> XMLParser::LoadText(const std::string& fileName) {
    try {
        return VelaUtils::FileUtils::LoadFile(PathText::Join(AppPath::RootPath, PathText::Slashes(fileName)));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("XMLParser: " + fileName + " not read: " + e.what());
        return std::nullopt;
    }
}

std::optional<XMLParser::Bytes> XMLParser::LoadBytes(const std::string& fileName) {
    return VelaUtils::FileUtils::LoadByteFile(PathText::Join(AppPath::RootPath, PathText::Slashes(fileName)));
}

std::unique_ptr<XmlElement> XMLParser::LoadOutter(const std::string& fileName) {
    std::string text = VelaUtils::FileUtils::LoadFile(PathText::Slashes(fileName));
    if (text.empty()) return nullptr;
    return LoadXML(text);
}

std::unique_ptr<XmlElement> XMLParser::LoadXML(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) return nullptr;
    pugi::xml_node root = doc.document_element();
    if (!root) return nullptr;
    auto element = std::make_unique<XmlElement>();
    if (!Copy(root, *element, 0)) return nullptr;
    return element;
}

std::unique_ptr<XmlElement> XMLParser::Load(const std::string& fileName) {
    auto text = LoadText(fileName);
    if (!text || text->empty()) return nullptr;
    return LoadXML(*text);
}

XMLParser::Map XMLParser::LoadMap(const XmlElement& root) {
    Map map;
    for (const XmlElement& row : root.children) {
        if (row.children.empty()) throw std::invalid_argument("table row <" + row.tag + "> has no key element");
        AddRow(map, Trim(row.children[0].text), row, false);
    }
    return map;
}

XMLParser::Map XMLParser::LoadMap(const std::string& fileName, std::string& key) {
    key = fs::path(PathText::Slashes(fileName)).stem().string();
    auto root = Load(fileName);
    if (!root) throw std::runtime_error("table " + fileName + " did not load");
    return LoadMap(*root);
}

bool XMLParser::LoadMap(const std::string& fileName, std::optional<Map>& map) {
    map.reset();
    try {
        std::string key;
        map = LoadMap(fileName, key);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("XMLParser: table " + fileName + " not loaded: " + e.what());
        map.reset();
        return false;
    }
}

XMLParser::IntMap XMLParser::LoadIntMap(const XmlElement& root, const std::string& source) {
    IntMap map;
    for (const XmlElement& row : root.children) {
        if (row.children.empty()) continue;
        std::string keyText = Trim(row.children[0].text);
        auto key = TextNumber::TryParse<int32_t>(keyText);
        if (!key) throw std::invalid_argument("table " + source + ": row key \"" + keyText + "\" is not an int32");
        AddRow(map, *key, row, true);
    }
    return map;
}

bool XMLParser::LoadIntMap(const std::string& fileName, bool forceOuter, std::optional<IntMap>& map) {
    map.reset();
    try {
        auto root = forceOuter ? LoadOutter(fileName) : Load(fileName);
        if (!root) return false;
        map = LoadIntMap(*root, fileName);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("XMLParser: table " + fileName + " not loaded: " + e.what());
        map.reset();
        return false;
    }
}

void XMLParser::SaveBytes(const std::string& fileName, const Bytes& bytes) { WriteFile(fileName, bytes.data(), bytes.size()); }

void XMLParser::SaveText(const std::string& fileName, std::string_view text) { WriteFile(fileName, text.data(), text.size()); }

int32_t XMLParser::ParseInt(std::string_view att) { return TextNumber::TryParse<int32_t>(att).value_or(0); }

float XMLParser::ParseFloat(std::string_view att) { return att.empty() ? 0.0f : TextNumber::Parse<float>(att); }

int64_t XMLParser::ParseLong(std::string_view att) { return att.empty() ? 0 : TextNumber::Parse<int64_t>(att); }

bool XMLParser::ParseBool(std::string_view att) { return !att.empty() && TextNumber::Parse<int32_t>(att) != 0; }

engine::Vector2 XMLParser::ParseVector2(std::string_view att) {
    if (att.empty()) return {};
    auto f = Floats(att, 2, "ParseVector2");
    return {f[0], f[1]};
}

engine::Vector3 XMLParser::ParseVector3(std::string_view att) {
    float v[3] = {0, 0, 0};
    if (att.empty()) return {};
    auto pieces = Pieces(att);
    for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
        auto f = TextNumber::TryParse<float>(pieces[i]);
        if (!f) break;
        v[i] = *f;
    }
    return {v[0], v[1], v[2]};
}

engine::Color XMLParser::ParseColor(std::string_view att) {
    if (att.empty()) return engine::Color::white();
    auto f = Floats(att, 4, "ParseColor");
    return {f[0], f[1], f[2], f[3]};
}

std::optional<std::string> XMLParser::ParseName(const XmlElement& element) {
    const std::string* v = element.Attribute("name");
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

std::optional<std::string> XMLParser::ParseText(const XmlElement& element) {
    const std::string* v = element.Attribute("text");
    if (!v) return std::nullopt;
    std::string t = PathText::ReplaceAll(*v, "[n]", "\n");
    t = PathText::ReplaceAll(t, "[color]", "</color>");
    t = PathText::ReplaceAll(t, "[color=", "<color=");
    return PathText::ReplaceAll(t, "']", "'>");
}

float XMLParser::ParseDuration(const XmlElement& element) {
    const std::string* v = element.Attribute("dur");
    return v ? ParseFloat(*v) : 0.0f;
}

int64_t XMLParser::Parseid(const XmlElement& element) {
    const std::string* v = element.Attribute("id");
    if (!v) throw std::invalid_argument("element <" + element.tag + "> has no id");
    return TextNumber::Parse<int64_t>(*v);
}

int32_t XMLParser::ParseIntid(const XmlElement& element) {
    const std::string* v = element.Attribute("id");
    if (!v) throw std::invalid_argument("element <" + element.tag + "> has no id");
    return TextNumber::Parse<int32_t>(*v);
}

int32_t XMLParser::ParseSkin(const XmlElement& element) {
    const std::string* v = element.Attribute("skin");
    return v && !v->empty() ? TextNumber::Parse<int32_t>(*v) : 0;
}
