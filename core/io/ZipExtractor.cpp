// How an entry reaches the disk:
//   1. a symbolic-link entry is refused before anything is touched; otherwise its stored name
//      is split on "/" into components; an absolute name or a ".." component is refused ("."
//      and empty components are dropped); the joined, normalised path is checked to lie
//      below the destination;
//   2. folders below the destination are made one component at a time with lstat/mkdir, so a
//      symbolic link already on disk (planted by an earlier entry or by anyone else) is never
//      followed, and a file in the way is never deleted;
//   3. the file is opened with O_NOFOLLOW and filled block by block from libzip, which checks
//      the entry's CRC at its end; every block counts against the extraction's byte cap.
// Steps 1 (but the link entry) to 3's opening are ExtractTarget's, shared with the packed
// script archive's extraction.
#include "core/io/ZipExtractor.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/io/ExtractTarget.h"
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

ZipExtractor::Result ZipExtractor::Extract(const Entry& entry, const WriteOptions& options, std::string* target,
                                           std::string& error) {
    const ExtractTarget place(destination_, "zip entry");
    if (entry.isLink) {
        place.Warn(entry.name, "symbolic links are not extracted");
        return Result::Skipped;
    }
    std::string path;
    if (entry.isFolder) {
        switch (place.MakeFolder(entry.name, path, error)) {
            case ExtractTarget::Result::Ready:
                if (target) *target = path;
                return Result::Written;
            case ExtractTarget::Result::Skipped: return Result::Skipped;
            case ExtractTarget::Result::Failed: return Result::Failed;
        }
    }
    switch (place.PrepareFile(entry.name, path, error)) {
        case ExtractTarget::Result::Ready: break;
        case ExtractTarget::Result::Skipped: return Result::Skipped;
        case ExtractTarget::Result::Failed: return Result::Failed;
    }

    zip_file_t* in = zip_fopen_index(archive_->zip, entry.index, 0);
    if (!in) {
        error = "cannot read entry " + entry.name + ": " + ZipError(archive_->zip);
        return Result::Failed;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> inGuard(in, zip_fclose);
    int fd = -1;
    switch (place.OpenFile(entry.name, path, fd, error)) {
        case ExtractTarget::Result::Ready: break;
        case ExtractTarget::Result::Skipped: return Result::Skipped;
        case ExtractTarget::Result::Failed: return Result::Failed;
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
