// A recursive-descent reader over a string_view with an explicit depth bound, and a compact
// writer. Strings are UTF-8; \u escapes (with surrogate pairs) become UTF-8.
#include "platform/engine/Json.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::json {
namespace {

// One shared null stands in for a lookup that finds nothing, so operator[] can return a reference
// that does not dangle once the call is over.
const Value& NullValue() {
    static const Value null;
    return null;
}

// A cursor over the text: i is the next unread byte, and a method moves it past what it takes.
// Methods that can fail return false and their callers pass that straight up. s is only a view, so
// the text must outlive the reader.
struct Reader {
    std::string_view s;
    size_t i = 0;
    std::string error;

    // Keeps the first message and returns false, so a caller can write "return Fail(...)". The
    // offset is where the cursor stands, which may be just past the bad byte: for the text "\x"
    // with its quotes it is 3.
    bool Fail(const char* what) {
        if (error.empty()) error = std::string(what) + " at offset " + std::to_string(i);
        return false;
    }
    void Skip() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    // substr stops at the end of the text, so a cut-off "tru" simply compares unequal. Only the
    // word's own length is compared; in "truex" the x is refused by whoever reads on after the
    // value.
    bool Literal(std::string_view word) {
        if (s.substr(i, word.size()) != word) return Fail("unexpected token");
        i += word.size();
        return true;
    }
    // The lead byte tells the length and the following bytes carry six bits apiece. U+20AC takes
    // the three-byte branch and gives E2 82 AC.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // Reads exactly four digits, shifting four bits per digit: "00e9" gives 0xE9. The length test
    // up front is what lets the loop index s without checking again.
    bool Hex4(uint32_t& out) {
        if (i + 4 > s.size()) return Fail("short \\u escape");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            out <<= 4;
            if (c >= '0' && c <= '9') out |= c - '0';
            else if (c >= 'a' && c <= 'f') out |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') out |= c - 'A' + 10;
            else return Fail("bad \\u escape");
        }
        return true;
    }
    // Expects i at the opening quote and leaves it just after the closing one. Unescaped bytes are
    // copied as they are, so UTF-8 text passes through unchanged.
    bool String(std::string& out) {
        ++i;  // opening quote
        while (i < s.size()) {
            char c = s[i++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last byte leaves the loop here and ends as an unterminated string
            // instead of reading past the text.
            if (i >= s.size()) break;
            char e = s[i++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                        i += 2;
                        uint32_t low = 0;
                        if (!Hex4(low)) return false;
                        if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return Fail("bad escape");
            }
        }
        return Fail("unterminated string");
    }
    // Collects the run of characters that can occur in a number, then requires strtod to use up
    // the whole run. "1-2" is collected whole but strtod stops after the 1, so it is refused.
    bool Number(Value& out) {
        size_t start = i;
        if (s[i] == '-') ++i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                                s[i] == 'E' || s[i] == '+' || s[i] == '-'))
            ++i;
        // strtod needs a terminated string, which a view into the middle of the text is not, hence
        // the copy.
        std::string text(s.substr(start, i - start));
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size()) return Fail("bad number");
        out = Value(d);
        return true;
    }
    // Reads one value, chosen by its first byte, and leaves i right after it; whitespace behind it
    // is left to the caller. Objects and arrays recurse with depth + 1, so the depth check also
    // bounds the use of the C stack.
    bool Parse(Value& out, int depth) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        Skip();
        if (i >= s.size()) return Fail("unexpected end");
        char c = s[i];
        if (c == '{') {
            ++i;
            out = Value::MakeObject();
            Skip();
            // The closing brace is accepted without a member only here, before the first one.
            // After a comma the loop insists on a name, so {"a":1,} is an error.
            if (i < s.size() && s[i] == '}') {
                ++i;
                return true;
            }
            while (true) {
                Skip();
                if (i >= s.size() || s[i] != '"') return Fail("expected member name");
                std::string key;
                if (!String(key)) return false;
                Skip();
                if (i >= s.size() || s[i] != ':') return Fail("expected ':'");
                ++i;
                Value member;
                if (!Parse(member, depth + 1)) return false;
                // A repeated name overwrites the earlier value but keeps its place:
                // {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
                out.Set(std::move(key), std::move(member));
                Skip();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == '}') {
                    ++i;
                    return true;
                }
                return Fail("expected ',' or '}'");
            }
        }
        if (c == '[') {
            ++i;
            out = Value::MakeArray();
            Skip();
            if (i < s.size() && s[i] == ']') {
                ++i;
                return true;
            }
            while (true) {
                Value item;
                if (!Parse(item, depth + 1)) return false;
                out.Push(std::move(item));
                Skip();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == ']') {
                    ++i;
                    return true;
                }
                return Fail("expected ',' or ']'");
            }
        }
        if (c == '"') {
            std::string text;
            if (!String(text)) return false;
            out = Value(std::move(text));
            return true;
        }
        if (c == 't') {
            out = Value(true);
            return Literal("true");
        }
        if (c == 'f') {
            out = Value(false);
            return Literal("false");
        }
        if (c == 'n') {
            out = Value();
            return Literal("null");
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Number(out);
        return Fail("unexpected character");
    }
};

void WriteTo(std::string& out, const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: out += "null"; break;
        case Value::Type::Bool: out += v.AsBool() ? "true" : "false"; break;
        case Value::Type::Number: {
            double d = v.AsNumber();
            // JSON has no form for NaN or infinity, so they are written as null and read back as
            // null, not as a number.
            if (!std::isfinite(d)) {
                out += "null";
            } else if (d == std::floor(d) && std::fabs(d) < 9.007199254740992e15) {
                // Whole numbers below 2^53 are written without point or exponent, so 3.0 becomes
                // 3. The bound also keeps the cast within int64_t.
                out += std::to_string(static_cast<int64_t>(d));
            } else {
                char buf[32];
                // Seventeen significant digits are enough to read the same double back, at the
                // cost of longer text: 0.1 is written as 0.10000000000000001.
                std::snprintf(buf, sizeof buf, "%.17g", d);
                out += buf;
            }
            break;
        }
        case Value::Type::String: out += Quote(v.AsString()); break;
        case Value::Type::Array: {
            out += '[';
            bool first = true;
            for (const Value& item : v.items()) {
                if (!first) out += ',';
                first = false;
                WriteTo(out, item);
            }
            out += ']';
            break;
        }
        case Value::Type::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : v.members()) {
                if (!first) out += ',';
                first = false;
                out += Quote(key);
                out += ':';
                WriteTo(out, member);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

const std::string& Value::AsString() const {
    static const std::string empty;
    return IsString() ? string_ : empty;
}

const Value& Value::operator[](size_t i) const { return IsArray() && i < items_.size() ? items_[i] : NullValue(); }

// Pushing to anything but an array first replaces it with an empty array, so a string or an object
// loses its content.
void Value::Push(Value v) {
    if (type_ != Type::Array) *this = MakeArray();
    items_.push_back(std::move(v));
}

// A linear search in member order. Set keeps names unique, so the first match is the only one.
const Value& Value::operator[](std::string_view key) const {
    if (IsObject())
        for (const auto& [k, v] : members_)
            if (k == key) return v;
    return NullValue();
}

// Tells a member that is present with the value null from a missing one; operator[] gives a null
// value for both.
bool Value::Has(std::string_view key) const {
    if (IsObject())
        for (const auto& member : members_)
            if (member.first == key) return true;
    return false;
}

// Turns a value of another type into an empty object first, dropping what it held.
void Value::Set(std::string key, Value v) {
    if (type_ != Type::Object) *this = MakeObject();
    for (auto& member : members_)
        if (member.first == key) {
            member.second = std::move(v);
            return;
        }
    members_.emplace_back(std::move(key), std::move(v));
}

// Only whitespace may follow the value, so "1 2" fails even though the 1 was read. *error is
// written on failure and left alone on success.
std::optional<Value> Parse(std::string_view text, std::string* error) {
    Reader reader;
    reader.s = text;
    Value out;
    bool ok = reader.Parse(out, 0);
    if (ok) {
        reader.Skip();
        if (reader.i != text.size()) ok = reader.Fail("trailing characters");
    }
    if (!ok) {
        if (error) *error = reader.error;
        return std::nullopt;
    }
    return out;
}

std::string Write(const Value& value) {
    std::string out;
    WriteTo(out, value);
    return out;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would pass the test
    // for control characters below and be escaped.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace engine::json
