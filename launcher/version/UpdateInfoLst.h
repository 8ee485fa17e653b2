#pragma once
// The patch list the update server publishes, mapped by key name: {"lst": [{"srcver",
// "dstver", "size", "package", "filecrc"}, ...]}, and the patch records and index the updater
// builds from it.
//
// Reading a list (UpdateLst::Read) and walking its chain (UpdateLst::Walk) never throw: a
// list outside the protocol is refused with the reason. Stateless apart from the records;
// any thread.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TypeRegistry.h"

namespace VelaLauncher::Cfg {

struct PackageInfo {
    NOX_TYPE(PackageInfo)
    std::string srcver;   // dotted source resource version
    std::string dstver;   // dotted target resource version
    int64_t size = 0;     // archive size in bytes (64-bit: archives past 2 GiB)
    std::string package;  // archive file name, relative to the resource URL and the storage folder
    std::string filecrc;  // the archive's digest as the downloader checks it
};

struct UpdateInfoLst {
    NOX_TYPE(UpdateInfoLst)
    std::vector<PackageInfo> lst;
};

// One patch, its versions as version integers.
struct UpdateInfo {
    int64_t srcVer = 0;
    int64_t dstVer = 0;
    int64_t size = 0;
    std::string package;
    std::string fileCRC;
};

// The patches indexed by source version (the first one listed for a source is kept).
class UpdateLst {
public:
    std::map<int64_t, UpdateInfo> pool;
    // Declared for the older updater's list; nothing here fills them.
    int64_t forcesize = 0;
    bool forceupdate = false;
    bool ignoreUpdate = false;
    std::string forceurl;

    // The index of a list. False and the reason when a version is outside the version format
    // or a package name is not a file name inside the storage folder (empty, absolute, or
    // with a ".." part).
    static bool FromList(const UpdateInfoLst& list, UpdateLst& out, std::string& error);
    // The list text as the server sends it: every backslash-r-backslash-n sequence and then
    // every backslash removed, mapped onto the list, then indexed as FromList does.
    static bool Read(std::string_view text, UpdateLst& out, std::string& error);

    // The chain from the installed resource version towards the target: from `from`, the
    // patch of each reached source version, ending with the first patch whose target is at or
    // beyond `target` (or where the index has no patch for the reached version: the chain
    // then stops short). Nothing when from == target. False and the reason when a patch on
    // the chain does not move forward (its target not above its source) or a source is met
    // twice.
    bool Walk(int64_t from, int64_t target, std::vector<UpdateInfo>& chain, std::string& error) const;

    // Whether a package name is a file name inside the storage folder.
    static bool IsSafePackageName(std::string_view name);
};

}  // namespace VelaLauncher::Cfg

NOX_DESCRIBE(VelaLauncher::Cfg::PackageInfo) {
    using C = VelaLauncher::Cfg::PackageInfo;
    t.Field("srcver", &C::srcver);
    t.Field("dstver", &C::dstver);
    t.Field("size", &C::size);
    t.Field("package", &C::package);
    t.Field("filecrc", &C::filecrc);
}

NOX_DESCRIBE(VelaLauncher::Cfg::UpdateInfoLst) {
    using C = VelaLauncher::Cfg::UpdateInfoLst;
    t.Field("lst", &C::lst);
}
