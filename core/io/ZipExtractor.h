#pragma once
// Safe extraction of a zip archive's entries into one destination folder; the common part of
// the extraction operations (VelaUtils::UncompressUtils, VelaZip::ZipClass).
//
// An entry is written only below the destination: an absolute name, a ".." component, a name
// whose normalised joined path leaves the destination, a symbolic-link entry, or a path that
// would pass through (or end on) a symbolic link already in the destination is skipped with a
// logged warning. Nothing existing is deleted: a file where a folder entry wants a folder is
// left as it is (the folder entry is skipped with a warning). The bytes written by one
// extraction are capped (MaxTotalBytes, default 4 GiB) against archives that inflate without
// end. Entry names are read as raw bytes (UTF-8). One object per extraction, one thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VelaUtils {

class ZipExtractor {
public:
    static constexpr uint64_t kDefaultMaxTotalBytes = uint64_t{4} << 30;
    // The cap on the bytes one extraction may write (a setting; any thread).
    static uint64_t MaxTotalBytes() { return maxTotalBytes_.load(std::memory_order_relaxed); }
    static void SetMaxTotalBytes(uint64_t bytes) { maxTotalBytes_.store(bytes, std::memory_order_relaxed); }

    struct Entry {
        uint64_t index = 0;
        std::string name;       // as stored
        bool isFolder = false;  // the name ends in "/" or "\"
        bool isLink = false;    // stored as a symbolic link (Unix mode)
        bool sizeKnown = false;
        uint64_t size = 0;  // declared uncompressed size
    };

    enum class Result { Written, Skipped, Failed };

    struct WriteOptions {
        size_t blockSize = 2048;
        // Called with each block's byte count after it is read and before it is written.
        std::function<void(size_t)> onBlockRead;
        // Pause after each block written (lets a loading screen breathe during first-run work).
        std::chrono::milliseconds pauseAfterBlock{0};
        // Checked after each block: when set and true, the entry fails as cancelled.
        const std::atomic<bool>* cancel = nullptr;
    };

    ~ZipExtractor();
    ZipExtractor(const ZipExtractor&) = delete;
    ZipExtractor& operator=(const ZipExtractor&) = delete;

    // Opens the archive; nullptr with error set when it is missing or not a readable archive.
    static std::unique_ptr<ZipExtractor> Open(const std::string& zipFile, const std::string& destination,
                                              std::string& error);

    // Entries with a non-empty name, in archive order.
    const std::vector<Entry>& Entries() const { return entries_; }
    // Sum of the declared sizes of the file entries.
    uint64_t DeclaredTotal() const { return declaredTotal_; }
    uint64_t BytesWritten() const { return written_; }

    // Writes one entry (a folder entry makes its folder). target, when given, receives the
    // path written. Failed sets error (a write or read failure, a damaged entry, the cap).
    [[nodiscard]] Result Extract(const Entry& entry, const WriteOptions& options, std::string* target,
                                 std::string& error);

private:
    ZipExtractor() = default;

    static std::atomic<uint64_t> maxTotalBytes_;

    struct Archive;
    std::unique_ptr<Archive> archive_;
    std::string destination_;
    std::vector<Entry> entries_;
    uint64_t declaredTotal_ = 0;
    uint64_t written_ = 0;
};

}  // namespace VelaUtils
