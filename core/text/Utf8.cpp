#include "core/text/Utf8.h"

#include <locale.h>
#include <wctype.h>

#include <cstring>

#include "platform/base/AsciiCase.h"
#include "platform/base/Utf8Encode.h"
#include "platform/engine/Log.h"

namespace VelaUtils {

namespace {

// One step of decoding. A broken part is replaced by one U+FFFD and pos moves past its maximal
// subpart: the longest start of a well-formed sequence found there (Unicode's table of
// well-formed byte sequences), or the one byte when none starts there. So a truncated
// sequence is one replacement, while an overlong form, a surrogate encoding or a value past
// U+10FFFF fails at its second byte and each of its bytes is one replacement. ok tells a
// broken part from a real U+FFFD in the text.
char32_t Decode(std::string_view text, size_t& pos, bool& ok) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const unsigned char c = s[pos];
    ok = true;
    if (c < 0x80) {
        ++pos;
        return c;
    }
    size_t len;
    char32_t cp;
    // The allowed range of the second byte; every later byte is 80..BF.
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        if (c == 0xE0) low = 0xA0;   // below: an overlong form
        if (c == 0xED) high = 0x9F;  // above: a surrogate
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0) low = 0x90;   // below: an overlong form
        if (c == 0xF4) high = 0x8F;  // above: past U+10FFFF
    } else {
        // 80..BF (a continuation), C0, C1 and F5..FF never start a sequence.
        ok = false;
        ++pos;
        return Utf8::kReplacement;
    }
    size_t used = 1;
    for (; used < len && pos + used < n; ++used) {
        const unsigned char t = s[pos + used];
        if (t < low || t > high) break;
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (t & 0x3F);
    }
    pos += used;
    if (used < len) {
        ok = false;
        return Utf8::kReplacement;
    }
    return cp;
}

// The UTF-8 character table, made once and kept for the life of the program. The global
// locale cannot serve: the application sets it to "C", where the wide-character functions
// know only ASCII. Null when the system has no such locale.
locale_t Utf8Locale() {
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!made) {
            engine::Debug::LogError(
                "Utf8::ToLower: the C.UTF-8 locale is not available; only ASCII letters are lower-cased");
        }
        return made;
    }();
    return locale;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& pos) {
    bool ok;
    return Decode(text, pos, ok);
}

void Utf8::Append(std::string& out, char32_t cp) { base::AppendUtf8(out, cp); }

bool Utf8::IsValid(std::string_view text) {
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n) {
        // ASCII runs eight bytes at a time.
        while (pos + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, text.data() + pos, 8);
            if (word & 0x8080808080808080ull) break;
            pos += 8;
        }
        if (pos >= n) break;
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        bool ok;
        Decode(text, pos, ok);
        if (!ok) return false;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t pos = 0;
    while (pos < text.size()) Append(out, Next(text, pos));
    return out;
}

std::string Utf8::ToLower(std::string_view text) {
    const locale_t locale = Utf8Locale();
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            out += base::AsciiLower(static_cast<char>(c));
            ++pos;
            continue;
        }
        const size_t start = pos;
        bool ok;
        const char32_t cp = Decode(text, pos, ok);
        if (!ok || !locale) {
            out.append(text.substr(start, pos - start));
            continue;
        }
        const wint_t lower = towlower_l(static_cast<wint_t>(cp), locale);
        Append(out, static_cast<char32_t>(lower));
    }
    return out;
}

bool Utf8::IsWhiteSpace(char32_t c) {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    switch (c) {
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

size_t Utf8::Utf16Length(std::string_view text) {
    size_t units = 0, pos = 0;
    while (pos < text.size()) units += Next(text, pos) >= 0x10000 ? 2 : 1;
    return units;
}

std::string Utf8::FromUtf16Le(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    size_t n = bytes.size() & ~size_t{1};
    for (size_t i = 0; i < n; i += 2) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < n) {
            char16_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                Append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (lo - 0xDC00));
                i += 2;
                continue;
            }
        }
        Append(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
    if (bytes.size() & 1) Append(out, kReplacement);
    return out;
}

std::string Utf8::ToUtf16Le(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = Next(text, pos);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

}  // namespace VelaUtils
