// PCRE2 (8-bit, UTF mode) behind a small value interface.
//
// Each call makes its own match data and match context, so a compiled pattern is shared
// read-only between threads. The match context carries the backtracking and depth limits;
// hitting one ends the search as "no match" with a warning, never an endless loop. Subjects
// are matched whole with a start offset (never as substrings), so a look-behind sees the
// text before the start position.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "core/text/Regex.h"

#include <pcre2.h>

#include <stdexcept>

#include "platform/engine/Log.h"

namespace VelaUtils {

// Owns the compiled pattern. pcre2_code_free accepts null, and the Regex constructor relies on
// that: when a pattern does not compile it throws while code is still null, and this destructor
// still runs.
struct Regex::Code {
    pcre2_code* code = nullptr;
    uint32_t groupCount = 0;
    ~Code() { pcre2_code_free(code); }
};

namespace {

std::string PcreMessage(int error) {
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(error, buffer, sizeof buffer);
    // A negative n means the library has no text for the code or the buffer was too small, so the
    // number itself is reported.
    return n < 0 ? "unknown error " + std::to_string(error) : std::string(reinterpret_cast<char*>(buffer), n);
}

// One byte past the UTF-8 character that starts at pos (or one byte, for a stray byte).
size_t NextCharacter(std::string_view text, size_t pos) {
    // For "é" (bytes C3 A9) at 0 the step gives 1, and the continuation byte moves it on to 2. At
    // the end of the text the result is size + 1, which is what ends the loop in FindAll.
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

struct MatchScratch {
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    explicit MatchScratch(const pcre2_code* code) {
        // Sized from the pattern, so the offset vector has room for the whole match and every
        // group.
        data = pcre2_match_data_create_from_pattern(code, nullptr);
        context = pcre2_match_context_create(nullptr);
        if (!data || !context) throw std::bad_alloc();
        // Passing either limit makes pcre2_match return a negative code other than "no match",
        // which RunMatch turns into gaveUp.
        pcre2_set_match_limit(context, Regex::kMatchLimit);
        pcre2_set_depth_limit(context, Regex::kDepthLimit);
    }
    ~MatchScratch() {
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
    }
    // A copy would free the same two PCRE2 objects twice.
    MatchScratch(const MatchScratch&) = delete;
    MatchScratch& operator=(const MatchScratch&) = delete;
};

// Runs one search; false for no match or for a search that gave up (logged once by the caller).
bool RunMatch(const pcre2_code* code, uint32_t groupCount, MatchScratch& scratch, std::string_view text, size_t start, Regex::Match& out,
              bool& gaveUp) {
    // On success rc is one more than the highest-numbered group that was set, so it is 1 when only
    // the whole match was.
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, scratch.data,
                         scratch.context);
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    // Any other negative code, the limits among them, counts as giving up. gaveUp is only ever set
    // here, never cleared, so the caller must start it at false.
    if (rc < 0) {
        gaveUp = true;
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(scratch.data);
    // \K may put the reported start after the end in odd patterns; clamp to an empty match.
    size_t begin = ovector[0], end = ovector[1] < ovector[0] ? ovector[0] : ovector[1];
    out.offset = begin;
    out.length = end - begin;
    // Every group starts as nullopt, because the loop below visits only those under rc. With
    // (a)|(b), the text "a" gives rc 2, so group 2 is not read. The text "b" gives rc 3, and group
    // 1 is skipped as PCRE2_UNSET.
    out.groups.assign(groupCount, std::nullopt);
    for (uint32_t g = 1; g <= groupCount && static_cast<int>(g) < rc; ++g) {
        if (ovector[2 * g] == PCRE2_UNSET) continue;
        out.groups[g - 1] = std::make_pair(static_cast<size_t>(ovector[2 * g]),
                                           static_cast<size_t>(ovector[2 * g + 1] - ovector[2 * g]));
    }
    return true;
}

void WarnGaveUp(std::string_view text) {
    engine::Debug::LogWarning("regular expression gave up after " + std::to_string(Regex::kMatchLimit) +
                              " steps on a text of " + std::to_string(text.size()) + " bytes; treated as no match");
}

}  // namespace

Regex::Regex(std::string_view pattern, bool ignoreCase) : code_(std::make_unique<Code>()) {
    // PCRE2_UCP makes classes such as \d and \w follow Unicode properties. Without
    // PCRE2_MATCH_INVALID_UTF a subject with broken UTF-8 would make pcre2_match return an error,
    // which RunMatch would report as a search that gave up.
    uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (ignoreCase) options |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                                &errorOffset, nullptr);
    if (!code_->code)
        throw std::invalid_argument("regular expression \"" + std::string(pattern) + "\" at offset " +
                                    std::to_string(errorOffset) + ": " + PcreMessage(error));
    pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &code_->groupCount);
}

// Defined here because unique_ptr needs the complete Code to delete it, and the header only
// declares it. A moved-from Regex holds a null code_, so it may only be destroyed or assigned to.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t start) const {
    // start equal to the size is allowed, since a pattern such as $ can still match there. A
    // larger one would be an error code from PCRE2 and be logged as giving up.
    if (start > text.size()) return std::nullopt;
    MatchScratch scratch(code_->code);
    Match m;
    bool gaveUp = false;
    if (RunMatch(code_->code, code_->groupCount, scratch, text, start, m, gaveUp)) return m;
    if (gaveUp) WarnGaveUp(text);
    return std::nullopt;
}

// One scratch serves all the searches, but the limits count for each search, not for the whole
// call. If a later search gives up, the matches found before it are still returned, so Split and
// Replace treat the rest of the text as unmatched.
std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> all;
    MatchScratch scratch(code_->code);
    size_t start = 0;
    bool gaveUp = false;
    // The end position itself is searched too, so an empty match after the last character is
    // found.
    while (start <= text.size()) {
        Match m;
        if (!RunMatch(code_->code, code_->groupCount, scratch, text, start, m, gaveUp)) break;
        size_t end = m.offset + m.length;
        bool empty = m.length == 0;
        all.push_back(std::move(m));
        // An empty match would be found again at the same place for ever. For x* on "ab" the empty
        // matches are at 0, 1 and 2, then start becomes 3 and the loop ends.
        start = empty ? NextCharacter(text, end) : end;
    }
    if (gaveUp) WarnGaveUp(text);
    return all;
}

// An empty match gives an empty string, so callers can tell it from nullopt.
std::optional<std::string> Regex::FirstMatch(std::string_view text) const {
    auto m = Find(text);
    if (!m) return std::nullopt;
    return std::string(text.substr(m->offset, m->length));
}

// There is at least one piece: without a match it is the whole text, even an empty one. Splitting
// "a,b" on (,) gives "a", "," and "b". A group that took no part adds nothing.
std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    size_t previous = 0;
    for (const Match& m : FindAll(text)) {
        pieces.emplace_back(text.substr(previous, m.offset - previous));
        for (const auto& g : m.groups)
            if (g) pieces.emplace_back(text.substr(g->first, g->second));
        previous = m.offset + m.length;
    }
    pieces.emplace_back(text.substr(previous));
    return pieces;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // All matches are found in the original text first, so inserted text is never searched.
    std::vector<Match> matches = FindAll(text);
    if (matches.empty()) return std::string(text);
    // Group 0 is the whole match. A group that took no part gives an empty view.
    auto groupText = [&](const Match& m, uint32_t group) -> std::string_view {
        if (group == 0) return text.substr(m.offset, m.length);
        const auto& g = m.groups[group - 1];
        return g ? text.substr(g->first, g->second) : std::string_view();
    };
    std::string out;
    size_t previous = 0;
    for (const Match& m : matches) {
        out.append(text.substr(previous, m.offset - previous));
        for (size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            if (c != '$' || i + 1 >= replacement.size()) {
                out.push_back(c);
                continue;
            }
            char next = replacement[i + 1];
            if (next == '$') {
                out.push_back('$');
                ++i;
            } else if (next == '&') {
                out.append(groupText(m, 0));
                ++i;
            } else if (next == '`') {
                // The text before and after the match comes from the original subject, not from
                // the output built so far.
                out.append(text.substr(0, m.offset));
                ++i;
            } else if (next == '\'') {
                out.append(text.substr(m.offset + m.length));
                ++i;
            } else if (next == '_') {
                out.append(text);
                ++i;
            } else if (next >= '0' && next <= '9') {
                // The longest run of digits that names an existing group.
                size_t j = i + 1;
                uint64_t number = 0;
                size_t bestEnd = 0;
                uint32_t best = 0;
                // With one group, "$12" sets best to 1 at the first digit, and 12 names no group,
                // so group 1 is written and the "2" stays literal. The bound on number ends very
                // long digit runs before the value can overflow.
                while (j < replacement.size() && replacement[j] >= '0' && replacement[j] <= '9' && number < 100000) {
                    number = number * 10 + static_cast<uint64_t>(replacement[j] - '0');
                    ++j;
                    if (number <= code_->groupCount) {
                        best = static_cast<uint32_t>(number);
                        bestEnd = j;
                    }
                }
                // No prefix names a group: only the "$" is written, and the loop then copies the
                // digits as plain text.
                if (bestEnd == 0) {
                    out.push_back('$');
                } else {
                    out.append(groupText(m, best));
                    // The loop's own ++i then lands on the first character not used.
                    i = bestEnd - 1;
                }
            } else if (next == '{') {
                size_t close = replacement.find('}', i + 2);
                if (close == std::string_view::npos) {
                    out.push_back('$');
                    continue;
                }
                // A copy, because the name lookup below needs a zero-terminated string.
                std::string name(replacement.substr(i + 2, close - i - 2));
                int group = -1;
                // At most five digits, so std::stoi cannot overflow. A number with no such group
                // leaves group at -1.
                if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 6) {
                    int n = std::stoi(name);
                    if (static_cast<uint32_t>(n) <= code_->groupCount) group = n;
                } else if (!name.empty()) {
                    // Negative for an unknown name, and also for one that several groups share.
                    group = pcre2_substring_number_from_name(code_->code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
                }
                // Only the "$" is written here; the braces and the name follow as ordinary
                // characters.
                if (group < 0) {
                    out.push_back('$');
                    continue;
                }
                out.append(groupText(m, static_cast<uint32_t>(group)));
                i = close;
            } else {
                out.push_back('$');
            }
        }
        previous = m.offset + m.length;
    }
    out.append(text.substr(previous));
    return out;
}

}  // namespace VelaUtils
