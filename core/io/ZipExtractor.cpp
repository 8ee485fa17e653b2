// How an entry reaches the disk:
//   1. its stored name is split on "/" into components; an absolute name, a ".." component or
//      a symbolic-link entry is refused before anything is touched ("." and empty components
//      are dropped); the joined, normalised path is checked to lie below the destination;
//   2. folders below the destination are made one component at a time with lstat/mkdir, so a
//      symbolic link already on disk (planted by an earlier entry or by anyone else) is never
//      followed, and a file in the way is never deleted;
//   3. the file is opened with O_NOFOLLOW and filled block by block from libzip, which checks
//      the entry's CRC at its end; every block counts against the extraction's byte cap.
#include "core/io/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/text/PathText.h"
#include "platform/engine/Log.h"

namespace VelaUtils {

namespace fs = std::filesystem;

std::atomic<uint64_t> ZipExtractor::maxTotalBytes_{ZipExtractor::kDefaultMaxTotalBytes};

struct ZipExtractor::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

namespace {

void Warn(const std::string& name, const std::string& why) {
    engine::Debug::LogWarning("zip entry \"" + name + "\" not extracted: " + why);
}

std::string ZipError(zip_t* zip) { return zip_strerror(zip); }

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

ZipExtractor::~ZipExtractor() = default;

std::unique_ptr<ZipExtractor> ZipExtractor::Open(const std::string& zipFile, const std::string& destination,
                                                 std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(zipFile, ec)) {
        error = "no archive at " + zipFile;
        return nullptr;
    }
    int code = 0;
    zip_t* zip = zip_open(zipFile.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        error = "cannot open archive " + zipFile + ": " + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return nullptr;
    }
    std::unique_ptr<ZipExtractor> x(new ZipExtractor());
    x->archive_ = std::make_unique<Archive>();
    x->archive_->zip = zip;
    x->destination_ = destination;
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) {
            error = "damaged archive " + zipFile + ": " + ZipError(zip);
            return nullptr;
        }
        if (*name == '\0') continue;
        Entry e;
        e.index = static_cast<uint64_t>(i);
        e.name = name;
        e.isFolder = e.name.back() == '/' || e.name.back() == '\\';
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, e.index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            e.sizeKnown = true;
            e.size = st.size;
        }
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip, e.index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX)
            e.isLink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        if (!e.isFolder) x->declaredTotal_ += e.size;
        x->entries_.push_back(std::move(e));
    }
    return x;
}

std::optional<std::vector<std::string>> ZipExtractor::resolve(const Entry& entry) const {
    if (entry.isLink) {
        Warn(entry.name, "symbolic links are not extracted");
        return std::nullopt;
    }
    if (entry.name.front() == '/') {
        Warn(entry.name, "absolute path");
        return std::nullopt;
    }
    std::vector<std::string> components;
    size_t pos = 0;
    while (pos <= entry.name.size()) {
        size_t cut = entry.name.find('/', pos);
        if (cut == std::string::npos) cut = entry.name.size();
        std::string part = entry.name.substr(pos, cut - pos);
        pos = cut + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            Warn(entry.name, "\"..\" in the path");
            return std::nullopt;
        }
        components.push_back(std::move(part));
    }
    // The joined path, normalised, must still begin with the normalised destination.
    fs::path base = fs::path(destination_).lexically_normal();
    fs::path joined = base;
    for (const std::string& c : components) joined /= c;
    joined = joined.lexically_normal();
    auto [b, j] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
    if (b != base.end() && !(b->empty() && std::next(b) == base.end())) {
        Warn(entry.name, "outside the destination");
        return std::nullopt;
    }
    return components;
}

ZipExtractor::Folders ZipExtractor::makeFolders(const std::vector<std::string>& components, size_t count,
                                                std::string& path, std::string& error) const {
    path = destination_;
    for (size_t i = 0; i < count; ++i) {
        path = PathText::Join(path, components[i]);
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                error = "cannot inspect " + path + ": " + std::strerror(errno);
                return Folders::Failed;
            }
            if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
                error = "cannot create folder " + path + ": " + std::strerror(errno);
                return Folders::Failed;
            }
            if (::lstat(path.c_str(), &st) != 0) {
                error = "cannot inspect " + path + ": " + std::strerror(errno);
                return Folders::Failed;
            }
        }
        if (S_ISLNK(st.st_mode)) return Folders::Unsafe;
        if (!S_ISDIR(st.st_mode)) return Folders::Blocked;
    }
    return Folders::Ready;
}

ZipExtractor::Result ZipExtractor::Extract(const Entry& entry, const WriteOptions& options, std::string* target,
                                           std::string& error) {
    auto components = resolve(entry);
    if (!components) return Result::Skipped;
    std::string path;
    if (entry.isFolder) {
        switch (makeFolders(*components, components->size(), path, error)) {
            case Folders::Ready:
                if (target) *target = path;
                return Result::Written;
            case Folders::Unsafe: Warn(entry.name, "a symbolic link is on its path"); return Result::Skipped;
            case Folders::Blocked: Warn(entry.name, "a file is in the way of the folder"); return Result::Skipped;
            case Folders::Failed: return Result::Failed;
        }
    }
    if (components->empty()) {
        Warn(entry.name, "names no file");
        return Result::Skipped;
    }
    switch (makeFolders(*components, components->size() - 1, path, error)) {
        case Folders::Ready: break;
        case Folders::Unsafe: Warn(entry.name, "a symbolic link is on its path"); return Result::Skipped;
        case Folders::Blocked: error = "a file is in the way of a folder of " + entry.name; return Result::Failed;
        case Folders::Failed: return Result::Failed;
    }
    path = PathText::Join(path, components->back());
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        Warn(entry.name, "a symbolic link is at its place");
        return Result::Skipped;
    }

    zip_file_t* in = zip_fopen_index(archive_->zip, entry.index, 0);
    if (!in) {
        error = "cannot read entry " + entry.name + ": " + ZipError(archive_->zip);
        return Result::Failed;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> inGuard(in, zip_fclose);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP) {
            Warn(entry.name, "a symbolic link is at its place");
            return Result::Skipped;
        }
        error = "cannot create " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    std::unique_ptr<FILE, FileCloser> out(::fdopen(fd, "wb"));
    if (!out) {
        ::close(fd);
        error = "cannot write " + path;
        return Result::Failed;
    }
    if (target) *target = path;
    const uint64_t cap = MaxTotalBytes();
    std::vector<char> block(options.blockSize ? options.blockSize : 2048);
    for (;;) {
        zip_int64_t n = zip_fread(in, block.data(), block.size());
        if (n < 0) {
            error = "damaged entry " + entry.name + ": " + zip_file_strerror(in);
            return Result::Failed;
        }
        if (n == 0) break;
        if (written_ + static_cast<uint64_t>(n) > cap) {
            error = "extraction stopped at entry " + entry.name + ": more than " + std::to_string(cap) +
                    " bytes would be written";
            engine::Debug::LogError(error);
            return Result::Failed;
        }
        if (options.onBlockRead) options.onBlockRead(static_cast<size_t>(n));
        if (std::fwrite(block.data(), 1, static_cast<size_t>(n), out.get()) != static_cast<size_t>(n)) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            return Result::Failed;
        }
        written_ += static_cast<uint64_t>(n);
        if (options.cancel && options.cancel->load()) {
            error = "extraction of " + entry.name + " cancelled";
            return Result::Failed;
        }
        if (options.pauseAfterBlock.count() > 0) std::this_thread::sleep_for(options.pauseAfterBlock);
    }
    if (std::fclose(out.release()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    return Result::Written;
}

}  // namespace VelaUtils
