/*
 * Turns the server's patch list text into an index by source version and picks from it the chain
 * of patches to install. Read cleans and parses the text, then hands the mapped list to FromList,
 * which checks the entries and builds the index; Walk later follows that index from the installed
 * version. Refusals come back as false with a reason, and the output index is replaced only on
 * success.
 */
#include "launcher/version/UpdateInfoLst.h"

#include <exception>
#include <set>

#include "core/data/Json.h"
#include "launcher/version/VersionHelper.h"

namespace VelaLauncher::Cfg {

using Version::Utils::VersionHelper;

bool UpdateLst::IsSafePackageName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    // Runs once more when start equals the size, so a trailing separator yields a last empty part:
    // "a/" gives "a", then "", and is refused. Parts are compared whole, so "a..b" passes.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == ".." || (part.empty() && end == name.size())) return false;
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}

bool UpdateLst::FromList(const UpdateInfoLst& list, UpdateLst& out, std::string& error) {
    UpdateLst index;
    for (size_t i = 0; i < list.lst.size(); ++i) {
        const PackageInfo& p = list.lst[i];
        UpdateInfo info;
        if (!VersionHelper::TryStrToVersion(p.srcver, info.srcVer, error) ||
            !VersionHelper::TryStrToVersion(p.dstver, info.dstVer, error)) {
            error = "patch " + std::to_string(i) + ": " + error;
            return false;
        }
        if (!IsSafePackageName(p.package)) {
            error = "patch " + std::to_string(i) + ": package '" + p.package + "' is not a file name inside the storage folder";
            return false;
        }
        if (p.size < 0) {
            error = "patch " + std::to_string(i) + ": size " + std::to_string(p.size) + " below 0";
            return false;
        }
        info.size = p.size;
        info.package = p.package;
        info.fileCRC = p.filecrc;
        index.pool.emplace(info.srcVer, std::move(info));  // the first one listed stays
    }
    out = std::move(index);
    return true;
}

bool UpdateLst::Read(std::string_view text, UpdateLst& out, std::string& error) {
    std::string clean(text);
    // The escaped line breaks must go first: removing single backslashes before them would leave
    // the letters "rn" in the text.
    for (const std::string_view what : {std::string_view("\\r\\n"), std::string_view("\\")})
        for (size_t at = clean.find(what); at != std::string::npos; at = clean.find(what, at)) clean.erase(at, what.size());
    try {
        auto tree = VelaJson::Json::ToObject(clean);
        // The library leaves an object without members untyped: "{}" is the empty list.
        const size_t first = clean.find_first_not_of(" \t\r\n");
        // The first character tells "{}" from other text that also yields an untyped tree.
        if (tree && tree->kind() == VelaJson::JsonData::Kind::Empty && first != std::string::npos && clean[first] == '{') {
            out = UpdateLst{};
            return true;
        }
        if (!tree || tree->kind() != VelaJson::JsonData::Kind::Object) {
            error = "the patch list is not a JSON object";
            return false;
        }
        const VelaJson::JsonData* lst = tree->Get("lst");
        if (lst && lst->kind() != VelaJson::JsonData::Kind::Array && lst->kind() != VelaJson::JsonData::Kind::Empty) {
            error = "\"lst\" is not a list";
            return false;
        }
        auto list = VelaJson::Json::GetObjT<UpdateInfoLst>(tree.get());
        if (!list) {
            error = "the patch list does not map onto its record";
            return false;
        }
        return FromList(*list, out, error);
    } catch (const std::exception& e) {
        error = std::string("the patch list does not map: ") + e.what();
        return false;
    }
}

// With patches 1000 to 2000 and 2000 to 3500, a walk from 1000 to target 3000 takes both and ends
// at 3500, past the target. A start at or above the target gives an empty chain and true.
bool UpdateLst::Walk(int64_t from, int64_t target, std::vector<UpdateInfo>& chain, std::string& error) const {
    chain.clear();
    std::set<int64_t> seen;
    int64_t v = from;
    while (v < target) {
        const auto it = pool.find(v);
        // The result is still true, so a caller that must reach the target has to compare the last
        // patch's dstVer with it.
        if (it == pool.end()) break;  // stops short of the target
        const UpdateInfo& p = it->second;
        // Requiring each step to move forward makes v grow every round, which is what ends the
        // loop.
        if (p.dstVer <= p.srcVer) {
            error = "patch " + p.package + " goes from " + std::to_string(p.srcVer) + " to " + std::to_string(p.dstVer);
            chain.clear();
            return false;
        }
        if (!seen.insert(v).second) {
            error = "source version " + std::to_string(v) + " is met twice";
            chain.clear();
            return false;
        }
        chain.push_back(p);
        v = p.dstVer;
    }
    return true;
}

}  // namespace VelaLauncher::Cfg
