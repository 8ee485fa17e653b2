/*
 * Converts vectors, quaternions, colours and animation curves to XML text and reads such elements
 * back, except two-component vectors, which are only written. On the way out ToXML pairs field
 * names with values, Fields writes one child for each pair and Element wraps them; a curve does
 * this for each keyframe and wraps the pieces once more. On the way in, parsed nodes pass through
 * ReadChild to ParseFloat, and the first missing or unreadable field ends the read with false.
 * Nothing is kept between calls.
 */
#include "world/camerapath/XMLVariableConverter.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The result is a view into s and lives no longer than its text. Text of blanks alone gives an
// empty view, which the number readers reject. For "  12 \n" the first kept index is 2 and the
// last is 3, so two characters remain.
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

void Child(std::string& out, std::string_view name, float value) {
    out += "<";
    out += name;
    out += ">";
    out += XMLVariableConverter::FloatToText(value);
    out += "</";
    out += name;
    out += ">\n";
}

std::string Element(std::string_view name, const std::string& body) {
    return "<" + std::string(name) + ">\n" + body + "</" + std::string(name) + ">\n";
}

// The element holding one child per field, each on a line of its own.
std::string Fields(std::string_view name, std::initializer_list<std::pair<const char*, float>> fields) {
    std::string body;
    for (const auto& [field, value] : fields) Child(body, field, value);
    return Element(name, body);
}

// A missing child and an unreadable one both give false. The fields are read straight into the
// caller's value, so after a false some of them may already have changed; the value counts only
// when the whole read returns true.
bool ReadChild(const cp::xml::XMLNode& node, std::string_view name, float& out) {
    const cp::xml::XMLNode* child = node.GetNode(name);
    return child && XMLVariableConverter::ParseFloat(child->text(), out);
}

}  // namespace

std::string XMLVariableConverter::FloatToText(float value) {
    // Even a long float such as -1.17549435e-38 takes 15 characters, so the buffer suffices and
    // "0" is only a guard. to_chars writes no terminator, hence the string is built from the
    // pointer range.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string XMLVariableConverter::ToXML(std::string_view name, engine::Vector2 v) {
    return Fields(name, {{"x", v.x}, {"y", v.y}});
}

std::string XMLVariableConverter::ToXML(std::string_view name, engine::Vector3 v) {
    return Fields(name, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

std::string XMLVariableConverter::ToXML(std::string_view name, engine::Quaternion q) {
    return Fields(name, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
}

std::string XMLVariableConverter::ToXML(std::string_view name, engine::Color c) {
    return Fields(name, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

std::string XMLVariableConverter::ToXML(std::string_view name, const engine::AnimationCurve& curve) {
    std::string body;
    // Each keyframe becomes a complete element of its own, and the pieces follow the order of
    // keys(), which is the order the reader adds them in again.
    for (const engine::Keyframe& key : curve.keys())
        body += Fields("keyframe", {{"inTangent", key.inTangent},
                                    {"outTangent", key.outTangent},
                                    {"time", key.time},
                                    {"value", key.value}});
    return Element(name, body);
}

bool XMLVariableConverter::ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus, so "+2.5" would fail without this step.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared too: "1.5x" stops at the x and is refused. "1e40" is out of range for a float
    // and fails through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    // Positions, speeds and times are finite: "inf" and "nan" are not values of these files.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool XMLVariableConverter::ParseInt(std::string_view text, int32_t& out) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // Only whole decimal numbers pass: "3.0" stops at the point and fails the end check, and
    // "2147483648" exceeds int32_t and fails through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool XMLVariableConverter::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Setting bit 0x20 turns an ASCII capital into its small letter ('T' 0x54 becomes 't'
        // 0x74), so the words compared with must be in small letters. "1" and "yes" match neither
        // word and leave out unchanged.
        for (size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != word[i]) return false;
        return true;
    };
    if (same("true")) out = true;
    else if (same("false")) out = false;
    else return false;
    return true;
}

bool XMLVariableConverter::FromXMLtoVector3(const cp::xml::XMLNode& node, engine::Vector3& out) {
    return ReadChild(node, "x", out.x) && ReadChild(node, "y", out.y) && ReadChild(node, "z", out.z);
}

// The four parts are taken as written; the quaternion is not normalised here.
bool XMLVariableConverter::FromXMLtoQuaternion(const cp::xml::XMLNode& node, engine::Quaternion& out) {
    return ReadChild(node, "x", out.x) && ReadChild(node, "y", out.y) && ReadChild(node, "z", out.z) &&
           ReadChild(node, "w", out.w);
}

bool XMLVariableConverter::FromXMLtoColor(const cp::xml::XMLNode& node, engine::Color& out) {
    return ReadChild(node, "r", out.r) && ReadChild(node, "g", out.g) && ReadChild(node, "b", out.b) &&
           ReadChild(node, "a", out.a);
}

bool XMLVariableConverter::FromXMLtoAnimationCurve(const cp::xml::XMLNode& node, engine::AnimationCurve& out) {
    // Keys are gathered in a local curve and moved to out only once all have parsed, so a bad
    // keyframe leaves the caller's curve as it was. An element without keyframes succeeds and
    // gives an empty curve.
    engine::AnimationCurve curve;
    for (const cp::xml::XMLNode* key : node.GetNodeList("keyframe")) {
        engine::Keyframe k;
        if (!ReadChild(*key, "inTangent", k.inTangent) || !ReadChild(*key, "outTangent", k.outTangent) ||
            !ReadChild(*key, "time", k.time) || !ReadChild(*key, "value", k.value))
            return false;
        curve.AddKey(k);
    }
    out = std::move(curve);
    return true;
}
