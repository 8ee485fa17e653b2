/*
 * Expands a format text by copying the stretches between regex matches and looking each match up
 * in currValues, which every call with a non-empty format rebuilds.
 */
#include "core/text/FormatHelper.h"

#include "core/text/PathText.h"
#include "core/text/Regex.h"

namespace {
const VelaUtils::Regex& Placeholder() {
    static const VelaUtils::Regex re(R"(\{\w+\})", true);
    return re;
}
}  // namespace

std::unique_ptr<FormatHelper> FormatHelper::instance_;

void FormatHelper::Initilize() {
    if (!instance_) instance_.reset(new FormatHelper());
}

std::string FormatHelper::MyReplace(std::string_view match) const {
    auto it = currValues.find(match);
    return it == currValues.end() ? std::string() : it->second;
}

std::string FormatHelper::GetParams(std::string_view format, const std::vector<std::string>& values) {
    if (format.empty()) return "";
    currValues.clear();
    for (size_t i = 0; i + 1 < values.size(); i += 2) currValues[values[i]] = values[i + 1];
    std::string out;
    size_t previous = 0;
    // For "Hi {name}!" the match has offset 3 and length 6, so "Hi " is copied and previous
    // becomes 9, leaving "!" for the tail.
    for (const auto& m : Placeholder().FindAll(format)) {
        out.append(format.substr(previous, m.offset - previous));
        out.append(MyReplace(format.substr(m.offset, m.length)));
        previous = m.offset + m.length;
    }
    out.append(format.substr(previous));
    // Runs after the substitution, so backslash-n pairs inside inserted values become line feeds
    // too.
    return VelaUtils::PathText::ReplaceAll(out, "\\n", "\n");
}
