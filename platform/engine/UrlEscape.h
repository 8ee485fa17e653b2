#pragma once
// The engine's URL escape: percent-encoding of a text's UTF-8 bytes. The unreserved
// characters of RFC 3986 (A-Z, a-z, 0-9, "-", ".", "_", "~") are kept; every other byte,
// each byte of a multi-byte character included, becomes "%" and two upper-case hexadecimal
// digits ("a b/中" gives "a%20b%2F%E4%B8%AD"). The bytes are not checked to be valid UTF-8:
// each is escaped as it is. Stateless; any thread.
#include <string>
#include <string_view>

namespace engine {

class UrlEscape {
public:
    static std::string Escape(std::string_view text);
};

}  // namespace engine
