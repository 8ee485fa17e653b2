#pragma once
// Zip packing and unpacking and gzip of byte arrays. Errors throw: std::runtime_error for a
// damaged archive or stream and write failures, FileNotFoundError for a missing source,
// std::invalid_argument for a bad level or block size. Compress and DeCompress are stateless
// (any thread); an instance's lists belong to one thread.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/io/ZipData.h"

namespace VelaZip {

class FileNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipClass {
public:
    using Bytes = std::vector<uint8_t>;

    std::vector<std::string> files;
    std::vector<std::string> paths;

    // The finished gzip data of bytes (default level).
    static Bytes Compress(const Bytes& bytes);
    // The unpacked bytes of gzip data (members one after another are joined). Throws
    // std::runtime_error for data that is not gzip, damaged or cut short, and
    // std::length_error when the output would pass maxBytes (it never holds more).
    static Bytes DeCompress(const Bytes& bytes, size_t maxBytes = SIZE_MAX);

    // An archive with one entry, named by sourceFile exactly as given. level 0 (stored) to 9;
    // blockSize > 0 is the read size.
    void ZipFile(const std::string& sourceFile, const std::string& zipFile, int32_t level, int32_t blockSize);
    // An archive of every listed folder: each file as its path less the record's pathMark, each
    // empty folder as a folder entry; time stamps are the current local time.
    void ZipFileFromDirectory(const std::vector<ZipData>& folders, const std::string& zipFile, int32_t level);
    // Unpacks the archive below folder ("/" appended unless it ends with one); the list of
    // files written (folder + entry name). Folder entries make no folder of their own; empty
    // files are written as empty files. Unsafe entries are skipped (see ZipExtractor).
    std::vector<std::string> UnZip(const std::string& zipFile, const std::string& folder);
    // Fills files and paths with the walk of ZipData, without a filter.
    void GetAllDirectories(const std::string& folder);
};

}  // namespace VelaZip
