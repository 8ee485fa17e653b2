#include "core/SettingFiles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

int Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard Base64 with padding, white space anywhere ignored; nullopt when it is not.
std::optional<std::string> Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean.push_back(c);
    if (clean.empty() || clean.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    if (clean.back() == '=') pad = clean[clean.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        std::array<int, 4> d{};
        for (size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (c == '=') {
                if (!last || k < 4 - pad) return std::nullopt;
                d[k] = 0;
            } else if ((d[k] = Digit(c)) < 0) {
                return std::nullopt;
            }
        }
        const uint32_t v = (uint32_t(d[0]) << 18) | (uint32_t(d[1]) << 12) | (uint32_t(d[2]) << 6) | uint32_t(d[3]);
        out.push_back(static_cast<char>(v >> 16));
        if (!(last && pad == 2)) out.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (!(last && pad >= 1)) out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

std::string Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 2]));
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[v & 63] : '=');
    }
    return out;
}

void CreateFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
}

void WriteWhole(const std::string& path, const char* data, size_t size, bool lineFeed) {
    if (!SettingFiles::IsFileExists(path)) CreateFolderOf(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::ios_base::failure("cannot write " + path);
    out.write(data, static_cast<std::streamsize>(size));
    if (lineFeed) out.put('\n');
    out.flush();
    if (!out) throw std::ios_base::failure("write failed: " + path);
}
}  // namespace

std::string SettingFiles::Join(std::string_view a, std::string_view b) {
    if (a.empty() || (!b.empty() && (b.front() == '/' || b.front() == '\\'))) return std::string(b);
    if (a.back() == '/' || a.back() == '\\') return std::string(a) + std::string(b);
    return std::string(a) + "/" + std::string(b);
}

std::string SettingFiles::RemoveExName(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        if (text[start] == '.') {
            ++start;
            continue;
        }
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) break;
        return std::string(text.substr(start, end - start));
    }
    return std::string(text);
}

bool SettingFiles::IsFileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> SettingFiles::LoadByteFile(const std::string& path) {
    if (!IsFileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::ios_base::failure("cannot read " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::ios_base::failure("read failed: " + path);
    return bytes;
}

std::string SettingFiles::LoadFile(const std::string& path) {
    auto bytes = LoadByteFile(path);
    if (!bytes) return {};
    size_t skip = bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF ? 3 : 0;
    return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(skip), bytes->end());
}

void SettingFiles::SaveFile(const std::string& path, std::string_view text) {
    WriteWhole(path, text.data(), text.size(), true);
}

void SettingFiles::SaveFileByByte(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false);
}

bool SettingFiles::IsBase64Formatted(std::string_view text) { return Decode(text).has_value(); }

std::string SettingFiles::ToBase64String(const std::string& text) {
    if (text.empty() || IsBase64Formatted(text)) return text;
    return Encode(text);
}

std::string SettingFiles::FromBase64String(const std::string& text) {
    if (text.empty()) return text;
    auto decoded = Decode(text);
    return decoded ? *decoded : text;
}

std::unique_ptr<VelaJson::JsonData> SettingFiles::ParseObject(std::string_view json, std::string& error) {
    auto tree = VelaJson::Json::ToObject(json);
    if (!tree) {
        error = "not JSON";
        return nullptr;
    }
    // "{}" parses to a node of no type yet: an object without members.
    const auto kind = tree->kind();
    if (kind != VelaJson::JsonData::Kind::Object && !(kind == VelaJson::JsonData::Kind::Empty && !tree->HasContent())) {
        error = "not a JSON object";
        return nullptr;
    }
    return tree;
}
