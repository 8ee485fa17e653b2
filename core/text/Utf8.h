#pragma once
// UTF-8 helpers shared by the byte buffer, the JSON library and the text conversions.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Utf8Encode.h"

namespace VelaUtils {

class Utf8 {
public:
    static constexpr char32_t kReplacement = base::kReplacementCodePoint;

    // Decodes one code point at text[pos]; advances pos by the bytes used. A broken sequence
    // gives one kReplacement for its maximal subpart: a truncated sequence is one, while an
    // overlong form, a surrogate or a value past U+10FFFF is one per byte (they fail at the
    // second byte). [pos < text.size()]
    static char32_t Next(std::string_view text, size_t& pos);
    // Appends codePoint as UTF-8 (the shared encoder); a surrogate or a value past U+10FFFF
    // becomes kReplacement.
    static void Append(std::string& out, char32_t codePoint);
    // The text with every broken part replaced by one U+FFFD, as Next decodes it (valid text
    // comes back as is).
    static std::string Sanitize(std::string_view text);
    static bool IsValid(std::string_view text);
    // The text with every character lower-cased by Unicode's simple (one code point to one)
    // lower-case mapping, as the C.UTF-8 locale's character table gives it; the program's
    // global locale plays no part. Broken parts are copied byte for byte, so a name holding
    // them still matches itself. Without that locale (logged once) only ASCII letters are
    // lowered. Any thread.
    static std::string ToLower(std::string_view text);
    // The whitespace set of the Unicode standard's White_Space property.
    static bool IsWhiteSpace(char32_t c);
    // Length in UTF-16 code units (what peers count as characters).
    static size_t Utf16Length(std::string_view text);
    // UTF-16LE bytes to UTF-8; lone surrogates become U+FFFD.
    static std::string FromUtf16Le(std::string_view bytes);
    static std::string ToUtf16Le(std::string_view text);
};

}  // namespace VelaUtils
