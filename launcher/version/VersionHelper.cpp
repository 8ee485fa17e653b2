/*
 * Converts dotted version texts to integers that compare numerically and back, and wraps the file
 * access and clock reading that go with them. A version is held as a base-1000 number, one digit
 * per dotted group, so both conversions must keep the same base and group limit. The file
 * functions report failure through their return value, and failed writes and deletions are also
 * logged.
 */
#include "launcher/version/VersionHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/UIClock.h"

namespace VelaLauncher::Version::Utils {

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxGroups = 6;  // 999.999.999.999.999.999 still fits in 64 bits
}

// "1.2.3" builds up as 1, 1002, 1002003. The number of groups counts: "1.2" is 1002 while "1.2.0"
// is 1002000, so compared versions need equally many groups. On failure version stays 0.
bool VersionHelper::TryStrToVersion(std::string_view text, int64_t& version, std::string& error) {
    version = 0;
    if (text.empty()) return true;
    int64_t sum = 0;
    size_t groups = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view group = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (++groups > kMaxGroups) {
            error = "version '" + std::string(text) + "' has more than " + std::to_string(kMaxGroups) + " groups";
            return false;
        }
        // Checked before std::stoi, which therefore neither throws nor overflows; an empty group,
        // as in "1..2" or "1.", is refused here.
        bool digits = !group.empty() && group.size() <= 3;
        for (char c : group) digits = digits && c >= '0' && c <= '9';
        if (!digits) {
            error = "version '" + std::string(text) + "': group '" + std::string(group) +
                    "' is not a whole number from 0 to 999";
            return false;
        }
        sum = sum * 1000 + std::stoi(std::string(group));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    version = sum;
    return true;
}

int64_t VersionHelper::strToVersion(std::string_view text) {
    int64_t version = 0;
    std::string error;
    if (!TryStrToVersion(text, version, error)) throw std::invalid_argument(error);
    return version;
}

std::string VersionHelper::intToStrVersion(int64_t version) {
    if (version <= 0) return "";
    // For 1002003 the scale climbs to 1000000, and the groups come out as 1, 2 and 3. The loop
    // divides the version instead of multiplying the scale for its test, which avoids overflow
    // near the 64-bit limit.
    int64_t scale = 1;  // 1000^(n-1) for the smallest n with version < 1000^n
    while (version / scale >= 1000) scale *= 1000;
    std::string out;
    for (; scale > 0; scale /= 1000) {
        const int64_t group = version / scale;
        version -= group * scale;
        if (!out.empty()) out += '.';
        out += std::to_string(group);
    }
    return out;
}

double VersionHelper::GetNowTime() { return engine::UIClock::GetNowTime(); }

std::string VersionHelper::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces existing content and adds a newline, which LoadFile does not strip: saving "5" reads
// back as "5\n".
bool VersionHelper::SaveFile(const std::string& path, std::string_view content) {
    std::error_code ec;
    const fs::path file(path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.put('\n');
    }
    if (!out) {
        engine::Debug::LogError("VersionHelper.SaveFile: cannot write " + path);
        return false;
    }
    return true;
}

bool VersionHelper::DelFile(const std::string& path) {
    std::error_code ec;
    // A file that is already absent counts as deleted.
    if (!fs::exists(path, ec)) return true;
    if (!fs::remove(path, ec) || ec) {
        engine::Debug::LogError("VersionHelper.DelFile: cannot delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

bool VersionHelper::IsFileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace VelaLauncher::Version::Utils
