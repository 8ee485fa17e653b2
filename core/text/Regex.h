#pragma once
// Regular expressions with look-behind and look-ahead, over UTF-8 text.
//
// Patterns are in the usual Perl-style syntax that the scripts and tables use. Matching is
// bounded: a match that would backtrack past kMatchLimit steps (or recurse past kDepthLimit)
// is abandoned and treated as no match, with one logged warning per call, so a hostile or
// careless pattern cannot hang the caller. A pattern that does not compile throws
// std::invalid_argument with the compiler's message and offset. Invalid UTF-8 in a subject
// never fails a match; it simply matches no character class that needs a valid character.
// A compiled Regex is immutable: one object may be used from several threads at once.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelaUtils {

class Regex {
public:
    static constexpr uint32_t kMatchLimit = 1'000'000;
    static constexpr uint32_t kDepthLimit = 10'000;

    struct Match {
        size_t offset = 0;
        size_t length = 0;
        // Captured groups 1..n: offset and length, or nullopt when the group did not take part.
        std::vector<std::optional<std::pair<size_t, size_t>>> groups;
    };

    // ignoreCase: case-insensitive matching (Unicode-aware).
    explicit Regex(std::string_view pattern, bool ignoreCase = false);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // The first match at or after start, scanning start positions from the left.
    std::optional<Match> Find(std::string_view text, size_t start = 0) const;
    // Every non-overlapping match from the left; an empty match moves on by one character.
    std::vector<Match> FindAll(std::string_view text) const;

    // The text of the first match, or nullopt when there is none.
    std::optional<std::string> FirstMatch(std::string_view text) const;
    // The pieces between matches; the text of every captured group is placed between its
    // neighbours, as the platform's split does.
    std::vector<std::string> Split(std::string_view text) const;
    // Every match replaced by the replacement, where $0 or $& is the match, $n and ${n} a
    // group, ${name} a named group and $$ a dollar sign; any other $ stays as it is.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Code;
    std::unique_ptr<Code> code_;
};

}  // namespace VelaUtils
