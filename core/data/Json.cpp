// JSON parsing, writing and typed mapping.
//
// The lexer works on UTF-8 text (made valid first: malformed sequences become U+FFFD, so every
// string a parse gives is valid UTF-8). Tokens follow the library's grammar: '{', '[', ':',
// '"' and a number's first character are looked at without being consumed, '}', ']' and ','
// are consumed, and any other word is read whole and gives true, false, null or NONE. Needing
// a character after the end of the input is an error that ends the whole parse; a token that
// finds only whitespace up to the end is NONE. Both parsers (tree and plain) share the lexer
// and the same loops; errors travel as ParseError to the top call, which returns null.
// Nesting is counted, so hostile input cannot run the stack out.
#include "core/data/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "core/text/Utf8.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"

namespace VelaJson {

using VelaUtils::TypeInfo;
using VelaUtils::TypeKind;
using VelaUtils::Utf8;

namespace {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Token { NONE, CURLY_OPEN, CURLY_CLOSE, SQUARED_OPEN, SQUARED_CLOSE, COLON, COMMA, STRING, NUMBER, TRUE, FALSE, NULL_ };

using Number = std::variant<int64_t, double>;

bool IsBreakChar(unsigned char c) {
    switch (c) {
        case '{': case '}': case '[': case ']': case ',': case ':': case '"': return true;
        default: return false;
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    Token NextToken() {
        if (p_ == end_) fail("a token was needed at the end of the input");
        while (p_ < end_) {
            int len = whiteSpaceLength();
            if (!len) break;
            p_ += len;
        }
        if (p_ == end_) return Token::NONE;
        switch (*p_) {
            case '{': return Token::CURLY_OPEN;
            case '}': ++p_; return Token::CURLY_CLOSE;
            case '[': return Token::SQUARED_OPEN;
            case ']': ++p_; return Token::SQUARED_CLOSE;
            case ',': ++p_; return Token::COMMA;
            case ':': return Token::COLON;
            case '"': return Token::STRING;
            case '-': case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return Token::NUMBER;
            default: break;
        }
        std::string_view word = NextWord();
        if (word == "true") return Token::TRUE;
        if (word == "false") return Token::FALSE;
        if (word == "null") return Token::NULL_;
        return Token::NONE;
    }

    // Consumes the character at the position (the opening quote, whatever it is), then the
    // string up to its closing quote or the end of the input.
    void ParseString(std::string& out) {
        if (p_ == end_) fail("a string was needed at the end of the input");
        ++p_;
        while (p_ < end_) {
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\') ++p_;
            out.append(run, p_);
            if (p_ == end_) return;
            if (*p_++ == '"') return;
            if (p_ == end_) return;  // a lone backslash at the end ends the string
            char c = *p_++;
            switch (c) {
                case '"': case '\\': case '/': out += c; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': unicodeEscape(out); break;
                default: break;  // unknown escape: both characters dropped
            }
        }
    }

    Number ParseNumber() {
        std::string_view word = NextWord();
        bool fraction = word.find('.') != std::string_view::npos;
        bool exponent = word.find_first_of("eE") != std::string_view::npos;
        if (!fraction && !exponent) {
            int64_t v = 0;
            auto r = std::from_chars(word.data(), word.data() + word.size(), v);
            if (r.ec == std::errc() && r.ptr == word.data() + word.size()) return v;
            if (r.ec == std::errc::result_out_of_range && r.ptr == word.data() + word.size()) return readDouble(word);
            return int64_t{0};
        }
        return readDouble(word);
    }

    std::string_view NextWord() {
        const char* start = p_;
        while (p_ < end_) {
            unsigned char c = static_cast<unsigned char>(*p_);
            if (IsBreakChar(c) || whiteSpaceLength()) break;
            ++p_;
        }
        return {start, static_cast<size_t>(p_ - start)};
    }

    void Consume() { ++p_; }
    void Enter() {
        if (++depth_ > kMaxDepth) fail("nesting deeper than " + std::to_string(kMaxDepth));
    }
    void Leave() { --depth_; }
    [[noreturn]] void fail(const std::string& what) const {
        throw ParseError("JSON parse error at offset " + std::to_string(p_ - begin_) + ": " + what);
    }

private:
    int whiteSpaceLength() const {
        unsigned char c = static_cast<unsigned char>(*p_);
        if (c < 0x80) return (c == ' ' || (c >= '\t' && c <= '\r')) ? 1 : 0;
        if (c != 0xC2 && c != 0xE1 && c != 0xE2 && c != 0xE3) return 0;
        size_t pos = 0;
        std::string_view rest(p_, static_cast<size_t>(end_ - p_));
        char32_t cp = Utf8::Next(rest, pos);
        return Utf8::IsWhiteSpace(cp) ? static_cast<int>(pos) : 0;
    }

    char32_t hexUnit() {
        if (end_ - p_ < 4) fail("\\u escape cut off by the end of the input");
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            int h = HexValue(p_[i]);
            if (h < 0) fail("\\u escape with a character that is not hexadecimal");
            unit = unit * 16 + static_cast<char32_t>(h);
        }
        p_ += 4;
        return unit;
    }

    void unicodeEscape(std::string& out) {
        char32_t unit = hexUnit();
        if (unit >= 0xD800 && unit <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char* save = p_;
            p_ += 2;
            char32_t low = hexUnit();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                Utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                return;
            }
            p_ = save;
        }
        Utf8::Append(out, unit);  // a lone surrogate becomes U+FFFD
    }

    static double readDouble(std::string_view word) {
        for (char c : word)
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return 0.0;
        double v = 0;
        auto r = std::from_chars(word.data(), word.data() + word.size(), v);
        if (r.ptr != word.data() + word.size()) return 0.0;
        if (r.ec == std::errc::result_out_of_range) {
            // Too large or too small for a double: strtod's answer (infinity or zero) is what
            // the text means.
            std::string copy(word);
            return std::strtod(copy.c_str(), nullptr);
        }
        return r.ec == std::errc() ? v : 0.0;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    int depth_ = 0;
};

// The grammar's loops, shared by both parsers; Build says what a value is. Members and
// elements collect on scratch stacks shared by all levels and move into their container in
// one exact-size block when it closes. A member or element list that fails (NONE, a member
// without a colon) gives Build::Failed() for that container.
template <class Build>
class Parser {
public:
    using Value = typename Build::Value;

    explicit Parser(std::string_view text) : lex_(text) {}

    Value Parse() { return byToken(lex_.NextToken()); }

private:
    // Small objects check repeated names by scanning; large ones through a name index.
    static constexpr size_t kIndexThreshold = 12;

    Value byToken(Token token) {
        switch (token) {
            case Token::CURLY_OPEN: return object();
            case Token::SQUARED_OPEN: return array();
            case Token::STRING: {
                std::string s;
                lex_.ParseString(s);
                return Build::String(std::move(s));
            }
            case Token::NUMBER: {
                Number n = lex_.ParseNumber();
                return n.index() == 0 ? Build::Int(std::get<int64_t>(n)) : Build::Double(std::get<double>(n));
            }
            case Token::TRUE: return Build::Bool(true);
            case Token::FALSE: return Build::Bool(false);
            default: return Build::NoValue();
        }
    }

    Value object() {
        lex_.Enter();
        lex_.Consume();
        const size_t base = members_.size();
        std::unordered_map<std::string, size_t> index;
        for (;;) {
            Token t = lex_.NextToken();
            if (t == Token::NONE) {
                members_.resize(base);
                return Build::Failed();
            }
            if (t == Token::COMMA) continue;
            if (t == Token::CURLY_CLOSE) break;
            std::string name;
            lex_.ParseString(name);
            if (lex_.NextToken() != Token::COLON) {
                members_.resize(base);
                return Build::Failed();
            }
            lex_.Consume();
            Value value = byToken(lex_.NextToken());
            put(base, index, std::move(name), std::move(value));
        }
        Value node = Build::Object(members_.begin() + static_cast<ptrdiff_t>(base), members_.end());
        members_.resize(base);
        lex_.Leave();
        return node;
    }

    // A repeated name replaces the earlier value and keeps its place.
    void put(size_t base, std::unordered_map<std::string, size_t>& index, std::string name, Value value) {
        if (members_.size() - base < kIndexThreshold) {
            for (size_t i = base; i < members_.size(); ++i)
                if (members_[i].first == name) {
                    members_[i].second = std::move(value);
                    return;
                }
        } else {
            if (index.empty())
                for (size_t i = base; i < members_.size(); ++i) index.emplace(members_[i].first, i);
            auto [it, added] = index.emplace(name, members_.size());
            if (!added) {
                members_[it->second].second = std::move(value);
                return;
            }
        }
        members_.emplace_back(std::move(name), std::move(value));
    }

    Value array() {
        lex_.Enter();
        lex_.Consume();
        const size_t base = items_.size();
        for (;;) {
            Token t = lex_.NextToken();
            if (t == Token::NONE) {
                items_.resize(base);
                return Build::Failed();
            }
            if (t == Token::COMMA) continue;
            if (t == Token::SQUARED_CLOSE) break;
            if (t == Token::COLON) lex_.fail("':' where an array element was expected");
            Value value = byToken(t);
            items_.push_back(std::move(value));
        }
        Value node = Build::Array(items_.begin() + static_cast<ptrdiff_t>(base), items_.end());
        items_.resize(base);
        lex_.Leave();
        return node;
    }

    Lexer lex_;
    std::vector<std::pair<std::string, Value>> members_;
    std::vector<Value> items_;
};

// Tree nodes. A value that cannot start in its place (null included) is the string "null".
struct TreeBuild {
    using Value = JsonData::Ptr;
    template <class V>
    static Value Scalar(V&& v) {
        auto node = std::make_unique<JsonData>();
        node->SetValue(std::forward<V>(v));
        return node;
    }
    static Value String(std::string s) { return Scalar(std::move(s)); }
    static Value Int(int64_t v) { return Scalar(v); }
    static Value Double(double v) { return Scalar(v); }
    static Value Bool(bool v) { return Scalar(v); }
    static Value NoValue() { return Scalar("null"); }
    static Value Failed() { return nullptr; }
    template <class It>
    static Value Object(It begin, It end) {
        std::vector<JsonData::Member> members;
        members.reserve(static_cast<size_t>(end - begin));
        for (It i = begin; i != end; ++i) members.push_back({std::move(i->first), std::move(i->second), true});
        auto node = std::make_unique<JsonData>();
        node->AdoptMembers(std::move(members));
        return node;
    }
    template <class It>
    static Value Array(It begin, It end) {
        auto node = std::make_unique<JsonData>();
        node->SetValue(std::vector<JsonData::Ptr>(std::make_move_iterator(begin), std::make_move_iterator(end)));
        return node;
    }
};

// Plain values. A value that cannot start in its place is null.
struct PlainBuild {
    using Value = JsonValue;
    static Value String(std::string s) { return JsonValue(std::move(s)); }
    static Value Int(int64_t v) { return JsonValue(v); }
    static Value Double(double v) { return JsonValue(v); }
    static Value Bool(bool v) { return JsonValue(v); }
    static Value NoValue() { return JsonValue(); }
    static Value Failed() { return JsonValue(); }
    template <class It>
    static Value Object(It begin, It end) {
        return JsonValue(JsonDict(std::make_move_iterator(begin), std::make_move_iterator(end)));
    }
    template <class It>
    static Value Array(It begin, It end) {
        return JsonValue(JsonList(std::make_move_iterator(begin), std::make_move_iterator(end)));
    }
};

// Valid UTF-8 in, or a repaired copy.
std::string_view Repaired(std::string_view text, std::string& storage) {
    if (Utf8::IsValid(text)) return text;
    storage = Utf8::Sanitize(text);
    return storage;
}

// A text that does not parse gives the empty value to the caller, which decides what it means
// (ConfigJson names the file, a script sees nil); logErrors adds the parser's message to the
// engine's error log, as the launcher side's policy asks.
template <class F>
auto Guarded(bool logErrors, F&& parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const ParseError& e) {
        if (logErrors) engine::Debug::LogException(e);
    } catch (const std::bad_alloc& e) {
        if (logErrors) engine::Debug::LogException(e);
    }
    return {};
}

// Output buffer for the writer: appends into spare room of the string without a capacity
// check per character; the string is cut to length at the end.
class Sink {
public:
    explicit Sink(std::string& s) : s_(s) {
        s_.resize(256);
        p_ = s_.data();
        end_ = p_ + s_.size();
    }
    ~Sink() { s_.resize(static_cast<size_t>(p_ - s_.data())); }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    Sink& operator+=(char c) {
        if (p_ == end_) grow(1);
        *p_++ = c;
        return *this;
    }
    Sink& operator+=(std::string_view t) {
        append(t.data(), t.size());
        return *this;
    }
    Sink& operator+=(const char* t) { return *this += std::string_view(t); }
    void append(const char* d, size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) grow(n);
        std::memcpy(p_, d, n);
        p_ += n;
    }
    template <class N>
    void Number(N v) {
        if (end_ - p_ < 32) grow(32);
        p_ = std::to_chars(p_, p_ + 32, v).ptr;
    }

private:
    void grow(size_t n) {
        size_t used = static_cast<size_t>(p_ - s_.data());
        s_.resize(std::max(s_.size() * 2, used + n));
        p_ = s_.data() + used;
        end_ = s_.data() + s_.size();
    }

    std::string& s_;
    char* p_;
    char* end_;
};

class Writer {
public:
    Writer(std::string& out, bool unicode) : out_(out), unicode_(unicode) {}

    void String(std::string_view s) {
        // Bytes that need work: the escapes, and with isUnicode everything outside
        // U+0020..U+007E. Runs of other bytes are copied in one append.
        static constexpr auto kTables = [] {
            std::array<std::array<bool, 256>, 2> t{};
            for (int u = 0; u < 2; ++u) {
                for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) t[u][c] = true;
                if (u)
                    for (int c = 0; c < 256; ++c)
                        if (c < 0x20 || c > 0x7E) t[u][c] = true;
            }
            return t;
        }();
        const auto& special = kTables[unicode_ ? 1 : 0];
        out_ += '"';
        const size_t n = s.size();
        size_t i = 0, run = 0;
        while (i < n) {
            while (i < n && !special[static_cast<unsigned char>(s[i])]) ++i;
            if (i == n) break;
            out_.append(s.data() + run, i - run);
            unsigned char c = static_cast<unsigned char>(s[i]);
            const char* esc = nullptr;
            switch (c) {
                case '"': esc = "\\\""; break;
                case '\\': esc = "\\\\"; break;
                case '\b': esc = "\\b"; break;
                case '\f': esc = "\\f"; break;
                case '\n': esc = "\\n"; break;
                case '\r': esc = "\\r"; break;
                case '\t': esc = "\\t"; break;
                default: break;
            }
            if (esc) {
                out_ += esc;
                ++i;
            } else {
                char32_t cp = Utf8::Next(s, i);
                if (cp >= 0x10000) {
                    cp -= 0x10000;
                    unit(0xD800 + (cp >> 10));
                    unit(0xDC00 + (cp & 0x3FF));
                } else {
                    unit(cp);
                }
            }
            run = i;
        }
        out_.append(s.data() + run, n - run);
        out_ += '"';
    }

    // Infinity and NaN have no JSON form; they are written as null so that the text stays
    // readable.
    template <class F>
    void Number(F v) {
        if (!std::isfinite(v)) out_ += "null";
        else out_.Number(v);
    }

    void Content(const JsonContent& c) {
        switch (c.index()) {
            case 0: out_ += "null"; break;
            case 1: out_ += std::get<bool>(c) ? "true" : "false"; break;
            case 4: Number(std::get<double>(c)); break;
            case 5: Number(std::get<float>(c)); break;
            case 6: String(std::get<std::string>(c)); break;
            case 2: out_.Number(std::get<int64_t>(c)); break;
            case 3: out_.Number(std::get<uint64_t>(c)); break;
            default: break;
        }
    }

    void Tree(const JsonData& node, int depth) {
        if (depth > kMaxDepth) throw std::length_error("JSON: tree deeper than " + std::to_string(kMaxDepth));
        switch (node.kind()) {
            case JsonData::Kind::String:
                if (node.Content().index() == 6) String(std::get<std::string>(node.Content()));
                else String(node.ToString());
                break;
            case JsonData::Kind::Bool:
                if (node.Content().index() == 1) {
                    out_ += std::get<bool>(node.Content()) ? "true" : "false";
                } else {
                    std::string text = node.ToString();
                    base::AsciiLowerInPlace(text);
                    out_ += text;
                }
                break;
            case JsonData::Kind::Array: {
                out_ += '[';
                const auto& items = node.Items();
                size_t n = std::min(items.size(), static_cast<size_t>(std::max(node.Count(), 0)));
                for (size_t i = 0; i < n; ++i) {
                    if (i) out_ += ',';
                    if (items[i]) Tree(*items[i], depth + 1);
                    else out_ += "null";
                }
                out_ += ']';
                break;
            }
            case JsonData::Kind::Object: {
                out_ += '{';
                bool first = true;
                for (const JsonData::Member& m : node.Members()) {
                    if (!m.listed) continue;
                    if (!first) out_ += ',';
                    first = false;
                    String(m.key);
                    out_ += ':';
                    if (m.node) Tree(*m.node, depth + 1);
                    else out_ += "null";
                }
                out_ += '}';
                break;
            }
            default: Content(node.Content()); break;
        }
    }

    void Plain(const JsonValue& v, int depth) {
        if (depth > kMaxDepth) throw std::length_error("JSON: value deeper than " + std::to_string(kMaxDepth));
        switch (v.kind()) {
            case JsonValue::Kind::Null: out_ += "null"; break;
            case JsonValue::Kind::Bool: out_ += v.AsBool() ? "true" : "false"; break;
            case JsonValue::Kind::Int: out_.Number(v.AsInt()); break;
            case JsonValue::Kind::Double: Number(v.AsDouble()); break;
            case JsonValue::Kind::String: String(v.AsString()); break;
            case JsonValue::Kind::List: {
                out_ += '[';
                bool first = true;
                for (const JsonValue& e : v.AsList()) {
                    if (!first) out_ += ',';
                    first = false;
                    Plain(e, depth + 1);
                }
                out_ += ']';
                break;
            }
            case JsonValue::Kind::Dict: {
                out_ += '{';
                bool first = true;
                for (const auto& [k, e] : v.AsDict()) {
                    if (!first) out_ += ',';
                    first = false;
                    String(k);
                    out_ += ':';
                    Plain(e, depth + 1);
                }
                out_ += '}';
                break;
            }
        }
    }

    void Typed(const TypeInfo& type, const void* p, int depth) {
        if (depth > kMaxDepth) throw std::length_error("JSON: value deeper than " + std::to_string(kMaxDepth) + " (a cycle?)");
        switch (type.kind) {
            case TypeKind::Bool: out_ += *static_cast<const bool*>(p) ? "true" : "false"; break;
            case TypeKind::Int8: out_.Number(*static_cast<const int8_t*>(p)); break;
            case TypeKind::UInt8: out_.Number(*static_cast<const uint8_t*>(p)); break;
            case TypeKind::Int16: out_.Number(*static_cast<const int16_t*>(p)); break;
            case TypeKind::UInt16: out_.Number(*static_cast<const uint16_t*>(p)); break;
            case TypeKind::Int32: out_.Number(*static_cast<const int32_t*>(p)); break;
            case TypeKind::UInt32: out_.Number(*static_cast<const uint32_t*>(p)); break;
            case TypeKind::Int64: out_.Number(*static_cast<const int64_t*>(p)); break;
            case TypeKind::UInt64: out_.Number(*static_cast<const uint64_t*>(p)); break;
            case TypeKind::Float: Number(*static_cast<const float*>(p)); break;
            case TypeKind::Double: Number(*static_cast<const double*>(p)); break;
            case TypeKind::String: String(*static_cast<const std::string*>(p)); break;
            case TypeKind::Enum: {
                int64_t v = type.enumGet(p);
                const auto* m = type.MemberByValue(v);
                String(m ? m->name : std::to_string(v));
                break;
            }
            case TypeKind::List: {
                out_ += '[';
                size_t n = type.size(p);
                const TypeInfo& e = type.element();
                for (size_t i = 0; i < n && type.at; ++i) {
                    if (i) out_ += ',';
                    Typed(e, type.at(const_cast<void*>(p), i), depth + 1);
                }
                out_ += ']';
                break;
            }
            case TypeKind::Dictionary: {
                out_ += '{';
                bool first = true;
                const TypeInfo& e = type.element();
                type.visit(const_cast<void*>(p), [&](const std::string& k, void* v) {
                    if (!first) out_ += ',';
                    first = false;
                    String(k);
                    out_ += ':';
                    Typed(e, v, depth + 1);
                });
                out_ += '}';
                break;
            }
            case TypeKind::Pointer: {
                const void* target = type.get(p);
                if (target) Typed(type.element(), target, depth + 1);
                else out_ += "null";
                break;
            }
            case TypeKind::Record: {
                out_ += '{';
                bool first = true;
                type.ForEachField(const_cast<void*>(p), [&](const VelaUtils::FieldInfo& f, void* part) {
                    if (!f.isPublic || f.isStatic) return;
                    if (!first) out_ += ',';
                    first = false;
                    String(f.name);
                    out_ += ':';
                    Typed(f.Type(), f.In(part), depth + 1);
                });
                out_ += '}';
                break;
            }
            case TypeKind::Other: out_ += "null"; break;
        }
    }

private:
    void unit(char32_t u) {
        static const char hex[] = "0123456789abcdef";
        char buf[6] = {'\\', 'u', hex[(u >> 12) & 15], hex[(u >> 8) & 15], hex[(u >> 4) & 15], hex[u & 15]};
        out_.append(buf, 6);
    }

    Sink out_;
    bool unicode_;
};

// ---- typed mapping ----

template <class T>
T ReadAs(const JsonData& node, const char* typeName) {
    // Fast path: an integer node into an integer type, a double node into a floating type.
    const JsonContent& c = node.Content();
    if constexpr (std::is_integral_v<T>) {
        if (c.index() == 2) {
            int64_t v = std::get<int64_t>(c);
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                throw std::out_of_range("JSON: " + std::to_string(v) + " is outside " + typeName);
            return static_cast<T>(v);
        }
    } else {
        if (c.index() == 4) return static_cast<T>(std::get<double>(c));
    }
    if constexpr (std::is_integral_v<T>) return detail::ParseNumberText<T>(node.ToString(), "JSON", typeName);
    else return static_cast<T>(detail::ParseNumberText<double>(node.ToString(), "JSON", typeName));
}

const JsonData& Required(const JsonData* node, const TypeInfo& type) {
    if (!node) throw std::invalid_argument("JSON: no node for a value of type " + type.name);
    return *node;
}

bool LowerIsTrue(const JsonData& node) {
    if (node.Content().index() == 1) return std::get<bool>(node.Content());
    std::string text = node.ToString();
    if (text.size() != 4) return false;
    base::AsciiLowerInPlace(text);
    return text == "true";
}

}  // namespace

std::string_view JsonTools::GetDataType(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool: return DataType::BOOL;
        case TypeKind::String: return DataType::STRING;
        case TypeKind::List:
        case TypeKind::Dictionary: return DataType::ARRAY;
        case TypeKind::Record:
        case TypeKind::Pointer: return DataType::OBJECT;
        case TypeKind::Enum:
        case TypeKind::Other: return DataType::OTHER;
        default: return DataType::NUMBER;
    }
}

namespace detail {

std::unique_ptr<JsonData> ParseTree(std::string_view text, bool logErrors) {
    std::string storage;
    text = Repaired(text, storage);
    return Guarded(logErrors, [&] { return Parser<TreeBuild>(text).Parse(); });
}

JsonValue ParsePlain(std::string_view text, bool logErrors) {
    std::string storage;
    text = Repaired(text, storage);
    return Guarded(logErrors, [&] { return Parser<PlainBuild>(text).Parse(); });
}

std::string WriteTree(const JsonData* node, bool isUnicode) {
    if (!node) throw std::invalid_argument("Json.ToJson: null node");
    std::string out;
    { Writer(out, isUnicode).Tree(*node, 0); }
    return out;
}

std::string WritePlain(const JsonValue& value, bool isUnicode) {
    std::string out;
    { Writer(out, isUnicode).Plain(value, 0); }
    return out;
}

std::string WriteTyped(const TypeInfo& type, const void* value, bool isUnicode) {
    std::string out;
    { Writer(out, isUnicode).Typed(type, value, 0); }
    return out;
}

bool MapRecord(const TypeInfo& type, const JsonData* node, void* out) {
    if (!type.HasPublicField()) return false;
    const JsonData& n = Required(node, type);
    if (type.reset) type.reset(out);
    type.ForEachField(out, [&](const VelaUtils::FieldInfo& f, void* part) {
        if (!f.isPublic || f.isStatic) return;
        // Absent members keep the default; a member stored as null (a failed structure) is
        // mapped like any other value.
        if (!n.Has(f.name)) return;
        const JsonData* child = n.Get(f.name);
        const TypeInfo& ft = f.Type();
        if (ft.kind == TypeKind::Other || ft.kind == TypeKind::Enum) return;
        void* addr = f.In(part);
        if (!MapValue(ft, child, addr) && ft.reset) ft.reset(addr);
    });
    return true;
}

bool MapValue(const TypeInfo& type, const JsonData* node, void* out) {
    switch (type.kind) {
        case TypeKind::Record: return MapRecord(type, node, out);
        case TypeKind::Pointer: {
            const TypeInfo& target = type.element();
            if (!target.HasPublicField() || !type.make) {
                type.reset(out);
                return false;
            }
            Required(node, type);
            return MapRecord(target, node, type.make(out));
        }
        case TypeKind::List: {
            const TypeInfo& e = type.element();
            type.clear(out);
            if (!node) return true;
            if (!type.append) return true;
            for (int32_t i = 0; i < node->Count(); ++i) {
                void* slot = type.append(out);
                if (!MapValue(e, node->Get(i), slot)) type.popBack(out);
            }
            return true;
        }
        case TypeKind::Dictionary: {
            const TypeInfo& e = type.element();
            const JsonData& n = Required(node, type);
            if (n.kind() != JsonData::Kind::Object)
                throw std::invalid_argument("JSON: a " + type.name + " needs an object node, got '" + n.Type() + "'");
            type.clear(out);
            for (const auto& m : n.Members()) {
                if (!m.listed) continue;
                void* slot = type.insert(out, m.key);
                if (!MapValue(e, m.node.get(), slot)) type.erase(out, m.key);
            }
            return true;
        }
        case TypeKind::Bool: *static_cast<bool*>(out) = LowerIsTrue(Required(node, type)); return true;
        case TypeKind::String: *static_cast<std::string*>(out) = Required(node, type).ToString(); return true;
        case TypeKind::Int8: *static_cast<int8_t*>(out) = ReadAs<int8_t>(Required(node, type), "int8"); return true;
        case TypeKind::UInt8: *static_cast<uint8_t*>(out) = ReadAs<uint8_t>(Required(node, type), "uint8"); return true;
        case TypeKind::Int16: *static_cast<int16_t*>(out) = ReadAs<int16_t>(Required(node, type), "int16"); return true;
        case TypeKind::UInt16: *static_cast<uint16_t*>(out) = ReadAs<uint16_t>(Required(node, type), "uint16"); return true;
        case TypeKind::Int32: *static_cast<int32_t*>(out) = ReadAs<int32_t>(Required(node, type), "int32"); return true;
        case TypeKind::UInt32: *static_cast<uint32_t*>(out) = ReadAs<uint32_t>(Required(node, type), "uint32"); return true;
        case TypeKind::Int64: *static_cast<int64_t*>(out) = ReadAs<int64_t>(Required(node, type), "int64"); return true;
        case TypeKind::UInt64: *static_cast<uint64_t*>(out) = ReadAs<uint64_t>(Required(node, type), "uint64"); return true;
        case TypeKind::Float: *static_cast<float*>(out) = ReadAs<float>(Required(node, type), "float"); return true;
        case TypeKind::Double: *static_cast<double*>(out) = ReadAs<double>(Required(node, type), "double"); return true;
        case TypeKind::Enum:
        case TypeKind::Other: return false;
    }
    return false;
}

}  // namespace detail
}  // namespace VelaJson
