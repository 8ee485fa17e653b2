#include "core/data/ValueText.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace VelaUtils {

namespace {

std::string Components(std::string_view prefix, std::initializer_list<float> parts, int decimals) {
    std::string out(prefix);
    out += '(';
    bool first = true;
    for (float v : parts) {
        if (!first) out += ", ";
        first = false;
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
        // Beyond 64 characters only for magnitudes near the float limit: the general form.
        if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
    out += ')';
    return out;
}

bool Space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && Space(t.front())) t.remove_prefix(1);
    while (!t.empty() && Space(t.back())) t.remove_suffix(1);
    return t;
}

// prefix "(" a "," b ... ")" with exactly n components.
template <size_t N>
bool ReadComponents(std::string_view text, std::string_view prefix, float (&out)[N]) {
    std::string_view t = Trimmed(text);
    if (t.substr(0, prefix.size()) != prefix) return false;
    t.remove_prefix(prefix.size());
    if (t.size() < 2 || t.front() != '(' || t.back() != ')') return false;
    t = t.substr(1, t.size() - 2);
    for (size_t i = 0; i < N; ++i) {
        size_t comma = t.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == N)) return false;
        std::string_view part = Trimmed(t.substr(0, comma));
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        auto r = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size()) return false;
        if (comma != std::string_view::npos) t.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

std::string ValueText::Format(const engine::Vector2& v) { return Components("", {v.x, v.y}, 2); }
std::string ValueText::Format(const engine::Vector3& v) { return Components("", {v.x, v.y, v.z}, 2); }
std::string ValueText::Format(const engine::Vector4& v) { return Components("", {v.x, v.y, v.z, v.w}, 2); }
std::string ValueText::Format(const engine::Quaternion& q) { return Components("", {q.x, q.y, q.z, q.w}, 2); }
std::string ValueText::Format(const engine::Color& c) { return Components("RGBA", {c.r, c.g, c.b, c.a}, 3); }

bool ValueText::Parse(std::string_view text, engine::Vector2& out) {
    float f[2];
    if (!ReadComponents(text, "", f)) return false;
    out = {f[0], f[1]};
    return true;
}
bool ValueText::Parse(std::string_view text, engine::Vector3& out) {
    float f[3];
    if (!ReadComponents(text, "", f)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
bool ValueText::Parse(std::string_view text, engine::Vector4& out) {
    float f[4];
    if (!ReadComponents(text, "", f)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ValueText::Parse(std::string_view text, engine::Quaternion& out) {
    float f[4];
    if (!ReadComponents(text, "", f)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ValueText::Parse(std::string_view text, engine::Color& out) {
    float f[4];
    if (!ReadComponents(text, "RGBA", f)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace VelaUtils
