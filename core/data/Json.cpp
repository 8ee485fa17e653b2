// JSON parsing, writing and typed mapping.
//
// Lexer. It reads the caller's bytes in place (no copy of the input, no per-character calls):
// a byte-class table and a token table tell whitespace, the word-break characters and the
// token characters apart, strings are scanned eight bytes at a time for their closing quote
// or a backslash, and integers and short decimal fractions are read digit by digit, so only
// exponents, long numbers and odd words reach the general number rules. Tokens follow the library's grammar: '{', '[', ':', '"' and a number's first
// character are looked at without being consumed, '}', ']' and ',' are consumed, and any other
// word is read whole and gives true, false, null or NONE. Needing a character after the end
// of the input is an error that ends the whole parse; a token that finds only whitespace up
// to the end is NONE.
//
// Strings come out as valid UTF-8: a string without escapes is a view of the input when its
// bytes are valid (checked only when it has any non-ASCII byte), else a repaired copy in which
// every malformed sequence is one U+FFFD. Each run of raw bytes between escapes is repaired on
// its own; runs end at ASCII bytes, which no sequence includes, so this is the same as
// repairing the whole text first. Where the grammar skips one character (after a backslash,
// and where a name is read from a position that holds no quote) a character of several bytes
// is skipped whole.
//
// Parsers. The tree and the plain parser share the lexer and the grammar's loops; Build says
// what a value is. Members and elements collect on scratch stacks, one set per thread kept
// between parses, and move into their container in one exact-size block when it closes.
// A member or element list that fails (NONE, a member without a colon) gives Build::Failed()
// for that container; every other error travels as ParseError to the top call, which returns
// null. Nesting is counted on the way in and out of every container, failed ones included, so
// hostile input cannot run the stack out and failed siblings do not add up.
//
// Tree. Nodes, names, texts and child tables of a parsed tree come from one JsonArena owned by
// the root (see JsonData.cpp), so a parse makes two allocations (the arena's first block and
// the root) plus one per further 64 KiB of tree.
//
// Writer. Output goes to a per-thread buffer that is reserved ahead of each piece and then
// written without checks; the result string is made once, at the exact size. All containers
// (tree, plain, typed) are written by one loop.
#include "core/data/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "core/data/JsonArena.h"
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

// Names are mostly short and differ early: length and first byte before the full compare.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

}  // namespace

namespace detail {

// The parser, the writer and the mapping reach a node's storage through here.
struct TreeAccess {
    using Member = JsonData::Member;
    using Rep = JsonData::Rep;
    using Kids = JsonData::Kids;

    static uint32_t Length(std::string_view text) {
        if (text.size() > std::numeric_limits<uint32_t>::max()) throw ParseError("JSON: a text longer than 4 GiB");
        return static_cast<uint32_t>(text.size());
    }

    // ---- building (parser) ----
    static JsonData* NewNode(JsonArena& arena) {
        auto* node = new (arena.Allocate(sizeof(JsonData))) JsonData();
        node->arena_ = &arena;
        return node;
    }
    static void SetString(JsonData& n, JsonArena& arena, std::string_view text) {
        n.kind_ = JsonData::Kind::String;
        n.rep_ = Rep::String;
        n.strLen_ = Length(text);
        if (text.size() <= sizeof n.v_.inl) {
            JsonArena::CopyShort(n.v_.inl, text.data(), text.size());
            n.flags_ |= JsonData::kInlineText;
        } else {
            n.v_.s = arena.Copy(text);
        }
    }
    static void SetInt(JsonData& n, int64_t v) {
        n.kind_ = JsonData::Kind::Number;
        n.rep_ = Rep::Int;
        n.v_.i = v;
    }
    static void SetDouble(JsonData& n, double v) {
        n.kind_ = JsonData::Kind::Number;
        n.rep_ = Rep::Double;
        n.v_.d = v;
    }
    static void SetBool(JsonData& n, bool v) {
        n.kind_ = JsonData::Kind::Bool;
        n.rep_ = Rep::Bool;
        n.v_.b = v;
    }
    // The child table and its entries in one block.
    template <class T>
    static T* NewKids(JsonData& n, JsonArena& arena, size_t count) {
        static_assert(sizeof(Kids) % alignof(T) == 0);
        void* block = arena.Allocate(sizeof(Kids) + count * sizeof(T));
        n.kids_ = new (block) Kids();
        return reinterpret_cast<T*>(n.kids_ + 1);
    }
    // All members listed, in order; no members leaves the node untyped, as "{}" is.
    template <class Pair>
    static void SetObject(JsonData& n, JsonArena& arena, const Pair* members, size_t count) {
        if (!count) return;
        Member* table = NewKids<Member>(n, arena, count);
        for (size_t i = 0; i < count; ++i) table[i] = {members[i].first.text, members[i].second};
        n.kind_ = JsonData::Kind::Object;
        n.kids_->members = table;
        n.kids_->nMembers = n.kids_->capMembers = n.kids_->nListed = static_cast<uint32_t>(count);
    }
    static void SetArray(JsonData& n, JsonArena& arena, JsonData* const* items, size_t count) {
        n.kind_ = JsonData::Kind::Array;
        if (!count) return;
        if (count > static_cast<size_t>(INT32_MAX)) throw ParseError("JSON: an array of more than 2^31 elements");
        JsonData** table = NewKids<JsonData*>(n, arena, count);
        std::memcpy(table, items, count * sizeof(JsonData*));
        n.kids_->items = table;
        n.kids_->nItems = n.kids_->capItems = static_cast<uint32_t>(count);
        n.kids_->count = static_cast<int32_t>(count);
    }
    // The tree's root: a heap node (what the caller deletes) that takes over the top node's
    // content and the arena.
    static std::unique_ptr<JsonData> Root(const JsonData& top, JsonArena* arena) {
        auto root = std::make_unique<JsonData>();
        root->kind_ = top.kind_;
        root->rep_ = top.rep_;
        root->flags_ = static_cast<uint16_t>(top.flags_ | JsonData::kOwnsArena);
        root->strLen_ = top.strLen_;
        root->v_ = top.v_;
        root->kids_ = top.kids_;
        root->arena_ = arena;
        return root;
    }

    // ---- reading (writer, mapping) ----
    static Rep RepOf(const JsonData& n) { return n.rep_; }
    static const JsonData::Scalar& Value(const JsonData& n) { return n.v_; }
    static std::string_view Text(const JsonData& n) { return n.text(); }
    static std::span<const Member> Listed(const JsonData& n) {
        if (!n.kids_) return {};
        return {n.kids_->members, n.kids_->nListed};
    }
    // Elements 0..Count-1 that are stored.
    static std::span<JsonData* const> Items(const JsonData& n) {
        if (!n.kids_) return {};
        return {n.kids_->items, std::min(n.kids_->nItems, static_cast<uint32_t>(std::max(n.kids_->count, 0)))};
    }
    // The member under key, trying position hint first (the next field of a record usually
    // follows the last one found); hint moves past the member found.
    static const Member* Find(const JsonData& n, std::string_view key, uint32_t& hint) {
        if (!n.kids_) return nullptr;
        const Kids& k = *n.kids_;
        if (hint < k.nMembers && SameName(k.members[hint].Key(), key)) return &k.members[hint++];
        const Member* m = n.findMember(key);
        if (m) hint = static_cast<uint32_t>(m - k.members) + 1;
        return m;
    }
};

}  // namespace detail

using detail::TreeAccess;

namespace {

enum class Token { NONE, CURLY_OPEN, CURLY_CLOSE, SQUARED_OPEN, SQUARED_CLOSE, COLON, COMMA, STRING, NUMBER, TRUE, FALSE, NULL_ };

using Number = std::variant<int64_t, double>;

// Byte classes: ASCII whitespace, the word-break characters, and the lead bytes of the
// non-ASCII whitespace characters (U+0085, U+00A0, U+1680, U+2000.., U+3000).
enum : uint8_t { kSpace = 1, kBreak = 2, kWideSpaceLead = 4 };
constexpr std::array<uint8_t, 256> kByteClass = [] {
    std::array<uint8_t, 256> t{};
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) t[c] = kSpace;
    for (unsigned char c : {'{', '}', '[', ']', ',', ':', '"'}) t[c] = kBreak;
    for (unsigned char c : {0xC2, 0xE1, 0xE2, 0xE3}) t[c] = kWideSpaceLead;
    return t;
}();

uint8_t ClassOf(char c) { return kByteClass[static_cast<unsigned char>(c)]; }

// The token a character starts, with the top bit set when the character is consumed with it;
// 0 for the characters that start a word (or non-ASCII whitespace).
constexpr std::array<uint8_t, 256> kTokenOf = [] {
    std::array<uint8_t, 256> t{};
    auto set = [&](char c, Token token, bool consumed) {
        t[static_cast<unsigned char>(c)] = static_cast<uint8_t>(static_cast<uint8_t>(token) | (consumed ? 0x80 : 0));
    };
    set('{', Token::CURLY_OPEN, false);
    set('}', Token::CURLY_CLOSE, true);
    set('[', Token::SQUARED_OPEN, false);
    set(']', Token::SQUARED_CLOSE, true);
    set(',', Token::COMMA, true);
    set(':', Token::COLON, false);
    set('"', Token::STRING, false);
    set('-', Token::NUMBER, false);
    for (char c = '0'; c <= '9'; ++c) set(c, Token::NUMBER, false);
    return t;
}();

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether any byte of w is zero.
constexpr bool HasZeroByte(uint64_t w) { return ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) != 0; }

class Lexer {
public:
    Lexer(std::string_view text, std::string& scratch)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), scratch_(scratch) {}

    [[gnu::always_inline]] Token NextToken() {
        if (p_ == end_) fail("a token was needed at the end of the input");
        while (p_ < end_ && (ClassOf(*p_) & kSpace)) ++p_;
        if (p_ == end_) return Token::NONE;
        const uint8_t entry = kTokenOf[static_cast<unsigned char>(*p_)];
        if (entry) {
            p_ += entry >> 7;
            return static_cast<Token>(entry & 0x7F);
        }
        return wordToken();
    }

    // Consumes the character at the position (the opening quote, whatever it is), then the
    // string up to its closing quote or the end of the input. The view is valid until the
    // next call.
    [[gnu::always_inline]] std::string_view ParseString() {
        if (p_ == end_) fail("a string was needed at the end of the input");
        skipCharacter();
        const char* start = p_;
        bool ascii = scanRun();
        if (p_ != end_ && *p_ == '\\') return escapedString(start, ascii);
        std::string_view s(start, static_cast<size_t>(p_ - start));
        if (p_ != end_) ++p_;
        if (ascii || Utf8::IsValid(s)) return s;
        scratch_ = Utf8::Sanitize(s);
        return scratch_;
    }

    // Without a '.' or an exponent the word is an int64 (a larger integer a double), else a
    // double; a word that does not read gives 0 of its form. Gives build.Int(...) or
    // build.Double(...).
    template <class Build>
    [[gnu::always_inline]] auto ParseNumber(Build& build) {
        // Fast paths: an integer of up to 19 digits, and a decimal fraction whose digits make
        // an integer below 2^53 with at most 22 of them after the point: m / 10^k is then
        // exact in both operands and rounded once, which is the correctly rounded value.
        const char* q = p_;
        const bool negative = *q == '-';
        if (negative) ++q;
        const char* digits = q;
        uint64_t v = 0;
        while (q < end_ && q - digits < 19 && static_cast<unsigned>(*q - '0') < 10) v = v * 10 + static_cast<unsigned>(*q++ - '0');
        const auto intDigits = q - digits;
        if (intDigits > 0 && (q == end_ || endsWord(q))) {
            if (!negative && v <= static_cast<uint64_t>(INT64_MAX)) {
                p_ = q;
                return build.Int(static_cast<int64_t>(v));
            }
            if (negative && v <= static_cast<uint64_t>(INT64_MAX) + 1) {
                p_ = q;
                return build.Int(static_cast<int64_t>(0 - v));
            }
        } else if (intDigits > 0 && q < end_ && *q == '.') {
            const char* fraction = ++q;
            while (q < end_ && (q - fraction) + intDigits < 19 && static_cast<unsigned>(*q - '0') < 10)
                v = v * 10 + static_cast<unsigned>(*q++ - '0');
            const auto k = q - fraction;
            if (k > 0 && k <= 22 && v < (uint64_t{1} << 53) && (q == end_ || endsWord(q))) {
                static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
                const double d = static_cast<double>(v) / kPow10[k];
                p_ = q;
                return build.Double(negative ? -d : d);
            }
        }
        Number n = wordNumber();
        if (const int64_t* i = std::get_if<int64_t>(&n)) return build.Int(*i);
        return build.Double(std::get<double>(n));
    }

    void Consume() { ++p_; }

    // Counts one level of nesting for the life of the guard, whichever way the container ends.
    class Nesting {
    public:
        explicit Nesting(Lexer& lex) : lex_(lex) {
            if (lex_.depth_ >= kMaxDepth) lex_.fail("nesting deeper than " + std::to_string(kMaxDepth));
            ++lex_.depth_;
        }
        ~Nesting() { --lex_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Lexer& lex_;
    };

    [[noreturn, gnu::cold, gnu::noinline]] void fail(const std::string& what) const {
        throw ParseError("JSON parse error at offset " + std::to_string(p_ - begin_) + ": " + what);
    }

private:
    // Past one character: a byte, or every byte of a character of several (or of the broken
    // part that stands for one, as the repair counts it). [p_ < end_]
    void skipCharacter() {
        if (static_cast<unsigned char>(*p_) < 0x80) {
            ++p_;
            return;
        }
        size_t used = 0;
        Utf8::Next(std::string_view(p_, static_cast<size_t>(end_ - p_)), used);
        p_ += used;
    }

    // The rest of a string from its first backslash, unescaped into the scratch text.
    [[gnu::noinline]] std::string_view escapedString(const char* start, bool ascii) {
        scratch_.clear();
        appendRun(start, ascii);
        for (;;) {
            if (p_ == end_) return scratch_;
            if (*p_++ == '"') return scratch_;
            if (p_ == end_) return scratch_;  // a lone backslash at the end ends the string
            char c = *p_++;
            switch (c) {
                case '"': case '\\': case '/': scratch_ += c; break;
                case 'b': scratch_ += '\b'; break;
                case 'f': scratch_ += '\f'; break;
                case 'n': scratch_ += '\n'; break;
                case 'r': scratch_ += '\r'; break;
                case 't': scratch_ += '\t'; break;
                case 'u': unicodeEscape(); break;
                default:
                    // An unknown escape: the backslash and the character after it are dropped.
                    --p_;
                    skipCharacter();
                    break;
            }
            const char* run = p_;
            bool runAscii = scanRun();
            appendRun(run, runAscii);
        }
    }

    // Past a non-ASCII whitespace character, or at a word: true, false, null or NONE.
    [[gnu::noinline]] Token wordToken() {
        if ((ClassOf(*p_) & kWideSpaceLead) && wideSpace(p_)) {
            skipSpace();
            return p_ == end_ ? Token::NONE : NextToken();
        }
        std::string_view word = nextWord();
        if (word == "true") return Token::TRUE;
        if (word == "false") return Token::FALSE;
        if (word == "null") return Token::NULL_;
        return Token::NONE;
    }

    // Length of a non-ASCII whitespace character at at, or 0.
    size_t wideSpace(const char* at) const {
        size_t pos = 0;
        std::string_view rest(at, static_cast<size_t>(end_ - at));
        char32_t cp = Utf8::Next(rest, pos);
        return Utf8::IsWhiteSpace(cp) ? pos : 0;
    }
    bool endsWord(const char* at) const {
        uint8_t c = ClassOf(*at);
        return (c & (kSpace | kBreak)) || ((c & kWideSpaceLead) && wideSpace(at));
    }

    void skipSpace() {
        while (p_ < end_) {
            uint8_t c = ClassOf(*p_);
            if (c & kSpace) {
                ++p_;
                continue;
            }
            if (c & kWideSpaceLead) {
                if (size_t n = wideSpace(p_)) {
                    p_ += n;
                    continue;
                }
            }
            break;
        }
    }

    std::string_view nextWord() {
        const char* start = p_;
        while (p_ < end_ && !endsWord(p_)) ++p_;
        return {start, static_cast<size_t>(p_ - start)};
    }

    // Moves to the next quote or backslash (or the end); says whether the bytes passed were
    // all ASCII.
    bool scanRun() {
        uint64_t seen = 0;
        while (end_ - p_ >= 8) {
            uint64_t w;
            std::memcpy(&w, p_, 8);
            if (HasZeroByte(w ^ 0x2222222222222222ull) || HasZeroByte(w ^ 0x5C5C5C5C5C5C5C5Cull)) break;
            seen |= w;
            p_ += 8;
        }
        while (p_ < end_ && *p_ != '"' && *p_ != '\\') seen |= static_cast<unsigned char>(*p_++);
        return !(seen & 0x8080808080808080ull);
    }
    void appendRun(const char* from, bool ascii) {
        std::string_view run(from, static_cast<size_t>(p_ - from));
        if (ascii || Utf8::IsValid(run)) scratch_.append(run);
        else scratch_ += Utf8::Sanitize(run);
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

    void unicodeEscape() {
        char32_t unit = hexUnit();
        if (unit >= 0xD800 && unit <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char* save = p_;
            p_ += 2;
            char32_t low = hexUnit();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                Utf8::Append(scratch_, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                return;
            }
            p_ = save;
        }
        Utf8::Append(scratch_, unit);  // a lone surrogate becomes U+FFFD
    }

    // The general number rules over the whole word.
    [[gnu::noinline]] Number wordNumber() {
        std::string_view word = nextWord();
        bool fraction = false, exponent = false, numberChars = true;
        for (char c : word) {
            if (c == '.') fraction = true;
            else if (c == 'e' || c == 'E') exponent = true;
            else if (!((c >= '0' && c <= '9') || c == '-' || c == '+')) numberChars = false;
        }
        const char* end = word.data() + word.size();
        if (!fraction && !exponent) {
            int64_t v = 0;
            auto r = std::from_chars(word.data(), end, v);
            if (r.ec == std::errc() && r.ptr == end) return v;
            if (r.ec == std::errc::result_out_of_range && r.ptr == end) return readDouble(word);
            return int64_t{0};
        }
        return numberChars ? readDouble(word) : 0.0;
    }

    static double readDouble(std::string_view word) {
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
    std::string& scratch_;
    int depth_ = 0;
};

// Per-thread scratch of a parser kind: the member and element stacks and the text of an
// escaped string. A parse starts by emptying it (an earlier parse may have ended by an
// error), and very large stacks are given back afterwards.
template <class Build>
struct Scratch {
    std::vector<std::pair<typename Build::Key, typename Build::Value>> members;
    std::vector<typename Build::Value> items;
    std::string text;

    static Scratch& ForThread() {
        thread_local Scratch scratch;
        scratch.members.clear();
        scratch.items.clear();
        return scratch;
    }
    void Trim() {
        constexpr size_t kKeep = 1 << 16;
        if (members.capacity() > kKeep) decltype(members)().swap(members);
        if (items.capacity() > kKeep) decltype(items)().swap(items);
        if (text.capacity() > kKeep * 16) std::string().swap(text);
    }
};

// The grammar's loops, shared by both parsers.
template <class Build>
class Parser {
public:
    using Value = typename Build::Value;
    using Key = typename Build::Key;

    Parser(std::string_view text, Build& build, Scratch<Build>& scratch)
        : lex_(text, scratch.text), build_(build), scratch_(scratch) {}

    Value Parse() { return byToken(lex_.NextToken()); }

private:
    // Small objects check repeated names by scanning; large ones through a hash of the name.
    static constexpr size_t kIndexThreshold = 12;
    using Index = std::unique_ptr<std::unordered_multimap<size_t, size_t>>;  // made for large objects only

    Value byToken(Token token) {
        switch (token) {
            case Token::CURLY_OPEN: return object();
            case Token::SQUARED_OPEN: return array();
            case Token::STRING: return build_.String(lex_.ParseString());
            case Token::NUMBER: return lex_.ParseNumber(build_);
            case Token::TRUE: return build_.Bool(true);
            case Token::FALSE: return build_.Bool(false);
            default: return build_.NoValue();
        }
    }

    Value object() {
        Lexer::Nesting nesting(lex_);
        lex_.Consume();
        auto& members = scratch_.members;
        const size_t base = members.size();
        Index index;
        uint64_t seen = 0;
        for (;;) {
            Token t = lex_.NextToken();
            if (t == Token::NONE) {
                members.resize(base);
                return build_.Failed();
            }
            if (t == Token::COMMA) continue;
            if (t == Token::CURLY_CLOSE) break;
            Key name = build_.MakeKey(lex_.ParseString());
            if (lex_.NextToken() != Token::COLON) {
                members.resize(base);
                return build_.Failed();
            }
            lex_.Consume();
            Value value = byToken(lex_.NextToken());
            put(base, index, seen, std::move(name), std::move(value));
        }
        Value node = build_.Object(members.data() + base, members.size() - base);
        members.resize(base);
        return node;
    }

    // A repeated name replaces the earlier value and keeps its place. seen has a bit per
    // (first byte, length) class of the names so far, so that a new name is compared with
    // the others only when one may be the same.
    void put(size_t base, Index& index, uint64_t& seen, Key name, Value value) {
        auto& members = scratch_.members;
        const std::string_view key = Build::KeyView(name);
        if (members.size() - base < kIndexThreshold) {
            const uint64_t bit = uint64_t{1} << ((static_cast<unsigned char>(key.empty() ? 0 : key[0]) + key.size() * 7) & 63);
            if (seen & bit) {
                for (size_t i = base; i < members.size(); ++i)
                    if (SameName(Build::KeyView(members[i].first), key)) {
                        members[i].second = std::move(value);
                        return;
                    }
            }
            seen |= bit;
        } else {
            if (!index) {
                index = std::make_unique<std::unordered_multimap<size_t, size_t>>();
                for (size_t i = base; i < members.size(); ++i) index->emplace(std::hash<std::string_view>()(Build::KeyView(members[i].first)), i);
            }
            const size_t hash = std::hash<std::string_view>()(key);
            auto [from, to] = index->equal_range(hash);
            for (auto it = from; it != to; ++it)
                if (Build::KeyView(members[it->second].first) == key) {
                    members[it->second].second = std::move(value);
                    return;
                }
            index->emplace(hash, members.size());
        }
        members.emplace_back(std::move(name), std::move(value));
    }

    Value array() {
        Lexer::Nesting nesting(lex_);
        lex_.Consume();
        auto& items = scratch_.items;
        const size_t base = items.size();
        for (;;) {
            Token t = lex_.NextToken();
            if (t == Token::NONE) {
                items.resize(base);
                return build_.Failed();
            }
            if (t == Token::COMMA) continue;
            if (t == Token::SQUARED_CLOSE) break;
            if (t == Token::COLON) lex_.fail("':' where an array element was expected");
            Value value = byToken(t);
            items.push_back(std::move(value));
        }
        Value node = build_.Array(items.data() + base, items.size() - base);
        items.resize(base);
        return node;
    }

    Lexer lex_;
    Build& build_;
    Scratch<Build>& scratch_;
};

// Tree nodes in the arena. A value that cannot start in its place (null included) is the
// string "null".
struct TreeBuild {
    using Value = JsonData*;
    struct Key {
        const char* text;
        uint32_t size;
    };
    JsonArena& arena;

    // The name after its length, as a member keeps it.
    Key MakeKey(std::string_view name) {
        const uint32_t n = TreeAccess::Length(name);
        char* p = static_cast<char*>(arena.Allocate(sizeof n + n));
        std::memcpy(p, &n, sizeof n);
        if (n <= 16) JsonArena::CopyShort(p + sizeof n, name.data(), n);
        else std::memcpy(p + sizeof n, name.data(), n);
        return {p + sizeof n, n};
    }
    static std::string_view KeyView(const Key& key) { return {key.text, key.size}; }
    Value String(std::string_view s) {
        JsonData* n = TreeAccess::NewNode(arena);
        TreeAccess::SetString(*n, arena, s);
        return n;
    }
    Value Int(int64_t v) {
        JsonData* n = TreeAccess::NewNode(arena);
        TreeAccess::SetInt(*n, v);
        return n;
    }
    Value Double(double v) {
        JsonData* n = TreeAccess::NewNode(arena);
        TreeAccess::SetDouble(*n, v);
        return n;
    }
    Value Bool(bool v) {
        JsonData* n = TreeAccess::NewNode(arena);
        TreeAccess::SetBool(*n, v);
        return n;
    }
    Value NoValue() { return String("null"); }
    static Value Failed() { return nullptr; }
    Value Object(const std::pair<Key, Value>* members, size_t count) {
        JsonData* n = TreeAccess::NewNode(arena);
        TreeAccess::SetObject(*n, arena, members, count);
        return n;
    }
    Value Array(JsonData* const* items, size_t count) {
        JsonData* n = TreeAccess::NewNode(arena);
        TreeAccess::SetArray(*n, arena, items, count);
        return n;
    }
};

// Plain values. A value that cannot start in its place is null.
struct PlainBuild {
    using Value = JsonValue;
    using Key = std::string;

    static Key MakeKey(std::string_view name) { return std::string(name); }
    static std::string_view KeyView(const Key& key) { return key; }
    static Value String(std::string_view s) { return JsonValue(std::string(s)); }
    static Value Int(int64_t v) { return JsonValue(v); }
    static Value Double(double v) { return JsonValue(v); }
    static Value Bool(bool v) { return JsonValue(v); }
    static Value NoValue() { return JsonValue(); }
    static Value Failed() { return JsonValue(); }
    static Value Object(std::pair<Key, Value>* members, size_t count) {
        return JsonValue(JsonDict(std::make_move_iterator(members), std::make_move_iterator(members + count)));
    }
    static Value Array(Value* items, size_t count) {
        return JsonValue(JsonList(std::make_move_iterator(items), std::make_move_iterator(items + count)));
    }
};

struct ArenaDeleter {
    void operator()(JsonArena* arena) const { JsonArena::Destroy(arena); }
};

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

// ---- writer ----

// The shortest text of v that reads back to v, as std::to_chars gives it, for the common
// case of a short decimal fraction: 0.001 <= |v| < 100000 with at most six decimals. There
// m / 10^k == v (both exact, one rounding) proves that the k-decimal text reads back, the
// smallest such k gives the fewest digits, and in this range the fixed form is never longer
// than the exponent form, which is how to_chars chooses. Null when v is not such a value.
char* ShortDecimal(char* out, double v) {
    static constexpr double kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double a = std::fabs(v);
    if (!(a >= 0.001 && a < 100000)) return nullptr;
    for (int k = 0; k <= 6; ++k) {
        const double scaled = a * kPow10[k];
        const auto m = static_cast<uint64_t>(scaled + 0.5);
        if (static_cast<double>(m) / kPow10[k] != a) continue;
        if (v < 0) *out++ = '-';
        const auto p10 = static_cast<uint64_t>(kPow10[k]);
        out = std::to_chars(out, out + 24, m / p10).ptr;
        if (k) {
            *out++ = '.';
            uint64_t fraction = m % p10;
            for (int i = k - 1; i >= 0; --i) {
                out[i] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            out += k;
        }
        return out;
    }
    return nullptr;
}

// Output buffer: reserve room for a piece, then write it without checks. The memory is one
// buffer per thread, kept between calls (up to kKeep bytes); a writer that starts while the
// thread's buffer is in use takes one of its own.
class Sink {
public:
    Sink() {
        Shared& s = shared();
        if (!s.busy) {
            s.busy = true;
            owner_ = &s;
            buf_ = std::move(s.buf);
            cap_ = s.cap;
        }
        if (!buf_) grow(kStart);
        p_ = buf_.get();
        end_ = p_ + cap_;
    }
    ~Sink() {
        if (!owner_) return;
        if (cap_ <= kKeep) {
            owner_->buf = std::move(buf_);
            owner_->cap = cap_;
        } else {
            owner_->buf.reset();
            owner_->cap = 0;
        }
        owner_->busy = false;
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    std::string Take() const { return std::string(buf_.get(), p_); }

    void Reserve(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) grow(n);
    }
    // Unchecked writes: room was reserved.
    void Put(char c) { *p_++ = c; }
    void Put(const char* d, size_t n) {
        if (n <= 16) JsonArena::CopyShort(p_, d, n);
        else std::memcpy(p_, d, n);
        p_ += n;
    }
    template <class N>
    void PutNumber(N v) {
        if constexpr (std::is_same_v<N, double>) {
            if (char* end = ShortDecimal(p_, v)) {
                p_ = end;
                return;
            }
        }
        p_ = std::to_chars(p_, p_ + 32, v).ptr;
    }
    // Checked writes.
    Sink& operator+=(char c) {
        Reserve(1);
        Put(c);
        return *this;
    }
    Sink& operator+=(std::string_view t) {
        Reserve(t.size());
        Put(t.data(), t.size());
        return *this;
    }

private:
    static constexpr size_t kStart = 4096;
    static constexpr size_t kKeep = size_t{4} << 20;
    struct Shared {
        std::unique_ptr<char[]> buf;
        size_t cap = 0;
        bool busy = false;
    };
    static Shared& shared() {
        thread_local Shared s;
        return s;
    }
    void grow(size_t n) {
        const size_t used = buf_ ? static_cast<size_t>(p_ - buf_.get()) : 0;
        const size_t cap = std::max({cap_ * 2, used + n, kStart});
        std::unique_ptr<char[]> fresh(new char[cap]);
        if (used) std::memcpy(fresh.get(), buf_.get(), used);
        buf_ = std::move(fresh);
        cap_ = cap;
        p_ = buf_.get() + used;
        end_ = buf_.get() + cap_;
    }

    Shared* owner_ = nullptr;
    std::unique_ptr<char[]> buf_;
    size_t cap_ = 0;
    char* p_ = nullptr;
    char* end_ = nullptr;
};

class Writer {
public:
    explicit Writer(bool unicode) : unicode_(unicode) {}

    std::string Take() const { return out_.Take(); }

    void String(std::string_view s) {
        // Bytes that need work: the escapes, and with isUnicode everything outside
        // U+0020..U+007E. Runs of other bytes are copied in one piece.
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
        const size_t n = s.size();
        // Worst case: every byte a six-character \u escape (isUnicode), or a two-character one.
        out_.Reserve(n * (unicode_ ? 6 : 2) + 2);
        out_.Put('"');
        size_t i = 0, run = 0;
        while (i < n) {
            while (i < n && !special[static_cast<unsigned char>(s[i])]) ++i;
            if (i == n) break;
            out_.Put(s.data() + run, i - run);
            char esc = 0;
            switch (s[i]) {
                case '"': esc = '"'; break;
                case '\\': esc = '\\'; break;
                case '\b': esc = 'b'; break;
                case '\f': esc = 'f'; break;
                case '\n': esc = 'n'; break;
                case '\r': esc = 'r'; break;
                case '\t': esc = 't'; break;
                default: break;
            }
            if (esc) {
                out_.Put('\\');
                out_.Put(esc);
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
        out_.Put(s.data() + run, n - run);
        out_.Put('"');
    }

    // Infinity and NaN have no JSON form; they are written as null so that the text stays
    // readable.
    template <class N>
    void Number(N v) {
        if constexpr (std::is_floating_point_v<N>) {
            if (!std::isfinite(v)) {
                Literal("null");
                return;
            }
        }
        out_.Reserve(32);
        out_.PutNumber(v);
    }
    void Literal(std::string_view word) { out_ += word; }
    void Bool(bool v) { Literal(v ? "true" : "false"); }

    // The one container loop: open, the entries that `entries` produces, separated by commas,
    // close. `entries` gets two callables: element(writeValue) and member(name, writeValue).
    template <class Entries>
    void Container(char open, char close, Entries&& entries) {
        out_ += open;
        bool first = true;
        auto separate = [&] {
            if (!first) out_ += ',';
            first = false;
        };
        auto element = [&](auto&& writeValue) {
            separate();
            writeValue();
        };
        auto member = [&](std::string_view name, auto&& writeValue) {
            separate();
            String(name);
            out_ += ':';
            writeValue();
        };
        entries(element, member);
        out_ += close;
    }

    void Tree(const JsonData& node, int depth) {
        if (depth > kMaxDepth) throw std::length_error("JSON: tree deeper than " + std::to_string(kMaxDepth));
        using Rep = TreeAccess::Rep;
        const Rep rep = TreeAccess::RepOf(node);
        switch (node.kind()) {
            case JsonData::Kind::String:
                if (rep == Rep::String) String(TreeAccess::Text(node));
                else String(node.ToString());
                break;
            case JsonData::Kind::Bool:
                if (rep == Rep::Bool) {
                    Bool(TreeAccess::Value(node).b);
                } else {
                    std::string text = node.ToString();
                    base::AsciiLowerInPlace(text);
                    Literal(text);
                }
                break;
            case JsonData::Kind::Array:
                Container('[', ']', [&](auto& element, auto&) {
                    for (const JsonData* item : TreeAccess::Items(node)) element([&] { Child(item, depth); });
                });
                break;
            case JsonData::Kind::Object:
                Container('{', '}', [&](auto&, auto& member) {
                    for (const TreeAccess::Member& m : TreeAccess::Listed(node)) member(m.Key(), [&] { Child(m.node, depth); });
                });
                break;
            default: Content(node); break;
        }
    }

    void Plain(const JsonValue& v, int depth) {
        if (depth > kMaxDepth) throw std::length_error("JSON: value deeper than " + std::to_string(kMaxDepth));
        switch (v.kind()) {
            case JsonValue::Kind::Null: Literal("null"); break;
            case JsonValue::Kind::Bool: Bool(v.AsBool()); break;
            case JsonValue::Kind::Int: Number(v.AsInt()); break;
            case JsonValue::Kind::Double: Number(v.AsDouble()); break;
            case JsonValue::Kind::String: String(v.AsString()); break;
            case JsonValue::Kind::List:
                Container('[', ']', [&](auto& element, auto&) {
                    for (const JsonValue& e : v.AsList()) element([&] { Plain(e, depth + 1); });
                });
                break;
            case JsonValue::Kind::Dict:
                Container('{', '}', [&](auto&, auto& member) {
                    for (const auto& entry : v.AsDict()) member(entry.first, [&] { Plain(entry.second, depth + 1); });
                });
                break;
        }
    }

    void Typed(const TypeInfo& type, const void* p, int depth) {
        if (depth > kMaxDepth) throw std::length_error("JSON: value deeper than " + std::to_string(kMaxDepth) + " (a cycle?)");
        if (VelaUtils::VisitScalar(type.kind, p, [&](const auto& v) { Scalar(v); })) return;
        switch (type.kind) {
            case TypeKind::Enum: {
                int64_t v = type.enumGet(p);
                const auto* m = type.MemberByValue(v);
                String(m ? m->name : std::to_string(v));
                break;
            }
            case TypeKind::List:
                Container('[', ']', [&](auto& element, auto&) {
                    if (!type.at) return;
                    const TypeInfo& e = type.element();
                    for (size_t i = 0, n = type.size(p); i < n; ++i)
                        element([&] { Typed(e, type.at(const_cast<void*>(p), i), depth + 1); });
                });
                break;
            case TypeKind::Dictionary:
                Container('{', '}', [&](auto&, auto& member) {
                    const TypeInfo& e = type.element();
                    type.visit(const_cast<void*>(p), [&](const std::string& k, void* v) {
                        member(k, [&] { Typed(e, v, depth + 1); });
                    });
                });
                break;
            case TypeKind::Pointer: {
                const void* target = type.get(p);
                if (target) Typed(type.element(), target, depth + 1);
                else Literal("null");
                break;
            }
            case TypeKind::Record:
                // A value structure with a text form is written as that text.
                if (type.toText) {
                    String(type.toText(p));
                    break;
                }
                Container('{', '}', [&](auto&, auto& member) {
                    type.ForEachField(const_cast<void*>(p), [&](const VelaUtils::FieldInfo& f, void* part) {
                        if (f.isPublic && !f.isStatic) member(f.name, [&] { Typed(f.Type(), f.In(part), depth + 1); });
                    });
                });
                break;
            case TypeKind::Other: Literal("null"); break;
            default: break;  // the scalars, written above
        }
    }

private:
    void Child(const JsonData* child, int depth) {
        if (child) Tree(*child, depth + 1);
        else Literal("null");
    }

    // The content of a number, "other" or untyped node.
    void Content(const JsonData& node) {
        using Rep = TreeAccess::Rep;
        const auto& v = TreeAccess::Value(node);
        switch (TreeAccess::RepOf(node)) {
            case Rep::None: Literal("null"); break;
            case Rep::Bool: Bool(v.b); break;
            case Rep::Int: Number(v.i); break;
            case Rep::UInt: Number(v.u); break;
            case Rep::Double: Number(v.d); break;
            case Rep::Float: Number(v.f); break;
            case Rep::String: String(TreeAccess::Text(node)); break;
        }
    }

    void Scalar(bool v) { Bool(v); }
    void Scalar(const std::string& v) { String(v); }
    template <class N>
    void Scalar(N v) {
        Number(v);
    }

    void unit(char32_t u) {
        static const char hex[] = "0123456789abcdef";
        const char buf[6] = {'\\', 'u', hex[(u >> 12) & 15], hex[(u >> 8) & 15], hex[(u >> 4) & 15], hex[u & 15]};
        out_.Put(buf, 6);
    }

    Sink out_;
    bool unicode_;
};

// ---- typed mapping ----

// The node's text without a copy where it is a string.
std::string_view TextOf(const JsonData& node, std::string& storage) {
    if (TreeAccess::RepOf(node) == TreeAccess::Rep::String) return TreeAccess::Text(node);
    storage = node.ToString();
    return storage;
}

template <class T>
T ReadAs(const JsonData& node, const std::string& typeName) {
    using Rep = TreeAccess::Rep;
    const auto& v = TreeAccess::Value(node);
    // Fast paths: an integer node into an integer type, a number node into a floating type.
    switch (TreeAccess::RepOf(node)) {
        case Rep::Int:
            if constexpr (std::is_integral_v<T>) {
                if (v.i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (v.i > 0 && static_cast<uint64_t>(v.i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    throw std::out_of_range("JSON: " + std::to_string(v.i) + " is outside " + typeName);
                return static_cast<T>(v.i);
            } else {
                return static_cast<T>(static_cast<double>(v.i));
            }
        case Rep::Double:
            if constexpr (std::is_floating_point_v<T>) return static_cast<T>(v.d);
            break;
        default: break;
    }
    std::string storage;
    std::string_view text = TextOf(node, storage);
    if constexpr (std::is_integral_v<T>) return detail::ParseNumberText<T>(text, "JSON", typeName);
    else return static_cast<T>(detail::ParseNumberText<double>(text, "JSON", typeName));
}

const JsonData& Required(const JsonData* node, const TypeInfo& type) {
    if (!node) throw std::invalid_argument("JSON: no node for a value of type " + type.name);
    return *node;
}

bool LowerIsTrue(const JsonData& node) {
    if (TreeAccess::RepOf(node) == TreeAccess::Rep::Bool) return TreeAccess::Value(node).b;
    std::string storage;
    std::string_view text = TextOf(node, storage);
    return base::AsciiEqualsIgnoreCase(text, "true");
}

void Assign(const JsonData& node, const TypeInfo&, bool& out) { out = LowerIsTrue(node); }
void Assign(const JsonData& node, const TypeInfo&, std::string& out) {
    if (TreeAccess::RepOf(node) == TreeAccess::Rep::String) out.assign(TreeAccess::Text(node));
    else out = node.ToString();
}
template <class N>
void Assign(const JsonData& node, const TypeInfo& type, N& out) {
    out = ReadAs<N>(node, type.name);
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
        // An enumeration is a value type whose members are its public (static) fields.
        case TypeKind::Enum: return type.members.empty() ? DataType::OTHER : DataType::OBJECT;
        case TypeKind::Other: return DataType::OTHER;
        default: return DataType::NUMBER;
    }
}

namespace detail {

std::unique_ptr<JsonData> ParseTree(std::string_view text, bool logErrors) {
    return Guarded(logErrors, [&]() -> std::unique_ptr<JsonData> {
        // About eight bytes of tree per byte of text, up to the arena's block size.
        std::unique_ptr<JsonArena, ArenaDeleter> arena(JsonArena::Create(text.size() * 8 + 128));
        if (!arena) throw std::bad_alloc();
        auto& scratch = Scratch<TreeBuild>::ForThread();
        TreeBuild build{*arena};
        JsonData* top = Parser<TreeBuild>(text, build, scratch).Parse();
        scratch.Trim();
        if (!top) return nullptr;
        auto root = TreeAccess::Root(*top, arena.get());
        arena.release();  // the root owns it now
        return root;
    });
}

JsonValue ParsePlain(std::string_view text, bool logErrors) {
    return Guarded(logErrors, [&] {
        auto& scratch = Scratch<PlainBuild>::ForThread();
        PlainBuild build;
        JsonValue value = Parser<PlainBuild>(text, build, scratch).Parse();
        scratch.Trim();
        return value;
    });
}

std::string WriteTree(const JsonData* node, bool isUnicode) {
    if (!node) throw std::invalid_argument("Json.ToJson: null node");
    Writer w(isUnicode);
    w.Tree(*node, 0);
    return w.Take();
}

std::string WritePlain(const JsonValue& value, bool isUnicode) {
    Writer w(isUnicode);
    w.Plain(value, 0);
    return w.Take();
}

std::string WriteTyped(const TypeInfo& type, const void* value, bool isUnicode) {
    Writer w(isUnicode);
    w.Typed(type, value, 0);
    return w.Take();
}

bool MapRecord(const TypeInfo& type, const JsonData* node, void* out) {
    if (!type.HasPublicField()) return false;
    const JsonData& n = Required(node, type);
    if (type.fromText && n.kind() == JsonData::Kind::String) {
        // A value structure written in its text form.
        std::string storage;
        std::string_view text = TextOf(n, storage);
        if (!type.fromText(text, out))
            throw std::invalid_argument("JSON: '" + std::string(text) + "' does not read as " + type.name);
        return true;
    }
    if (type.reset) type.reset(out);
    // The fields as ForEachField visits them (own first, then each base's), walked here
    // without a callback object.
    uint32_t hint = 0;
    void* part = out;
    for (const TypeInfo* t = &type; t;) {
        for (const VelaUtils::FieldInfo& f : t->fields) {
            if (!f.isPublic || f.isStatic) continue;
            // Absent members keep the default; a member stored as null (a failed structure) is
            // mapped like any other value.
            const TreeAccess::Member* m = TreeAccess::Find(n, f.name, hint);
            if (!m) continue;
            const TypeInfo& ft = f.Type();
            if (JsonTools::GetDataType(ft) == DataType::OTHER) continue;
            void* addr = f.In(part);
            if (!MapValue(ft, m->node, addr) && ft.reset) ft.reset(addr);
        }
        const TypeInfo* base = t->Base();
        if (base) part = t->toBase(part);
        t = base;
    }
    return true;
}

bool MapValue(const TypeInfo& type, const JsonData* node, void* out) {
    if (VelaUtils::VisitScalar(type.kind, out, [&](auto& v) { Assign(Required(node, type), type, v); })) return true;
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
            if (!node || !type.append) return true;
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
            for (const TreeAccess::Member& m : TreeAccess::Listed(n)) {
                std::string key(m.Key());
                void* slot = type.insert(out, key);
                if (!MapValue(e, m.node, slot)) type.erase(out, key);
            }
            return true;
        }
        case TypeKind::Enum:
            // Classified "object" (it has members): mapped as a value structure whose only
            // instance state is its number, which no member of the node names, so the
            // result is the fresh (zero) value.
            if (JsonTools::GetDataType(type) == DataType::OTHER) return false;
            Required(node, type);
            type.enumSet(out, 0);
            return true;
        case TypeKind::Other: return false;
        default: return false;  // the scalars, mapped above
    }
}

}  // namespace detail
}  // namespace VelaJson
