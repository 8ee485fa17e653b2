// Packing goes through libzip: entries are added as file sources and written when the archive
// is closed, so a folder is never held in memory whole. Gzip is zlib with the gzip wrapper
// (window bits 15 + 16); inflation writes straight into the growing result.
#include <cstdint>
#include "core/io/ZipClass.h"

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <filesystem>
#include <limits>

#include "core/io/FileUtils.h"
#include "core/io/ZipExtractor.h"
#include "core/text/PathText.h"

namespace VelaZip {

namespace {

class Writer {
public:
    Writer(const std::string& zipFile, int32_t level) : level_(level) {
        if (level < 0 || level > 9) throw std::invalid_argument("zip level " + std::to_string(level) + " outside 0..9");
        int code = 0;
        zip_ = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!zip_) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, code);
            std::string message = "cannot create archive " + zipFile + ": " + zip_error_strerror(&ze);
            zip_error_fini(&ze);
            throw std::runtime_error(message);
        }
    }
    ~Writer() {
        if (zip_) zip_discard(zip_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void AddFile(const std::string& name, const std::string& file, bool stampNow) {
        zip_source_t* src = zip_source_file(zip_, file.c_str(), 0, -1);
        if (!src) fail("cannot read " + file);
        zip_int64_t index = zip_file_add(zip_, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            fail("cannot add entry " + name);
        }
        setLevel(static_cast<zip_uint64_t>(index));
        if (stampNow && zip_file_set_mtime(zip_, static_cast<zip_uint64_t>(index), std::time(nullptr), 0) != 0)
            fail("cannot stamp entry " + name);
    }
    void AddFolder(const std::string& name) {
        if (zip_dir_add(zip_, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) fail("cannot add folder entry " + name);
    }
    void Close() {
        if (zip_close(zip_) != 0) fail("cannot write archive");
        zip_ = nullptr;
    }

private:
    void setLevel(zip_uint64_t index) {
        int rc = level_ == 0 ? zip_set_file_compression(zip_, index, ZIP_CM_STORE, 0)
                             : zip_set_file_compression(zip_, index, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level_));
        if (rc != 0) fail("cannot set the compression level");
    }
    [[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + zip_strerror(zip_)); }

    zip_t* zip_ = nullptr;
    int32_t level_;
};

}  // namespace

ZipClass::Bytes ZipClass::Compress(const Bytes& bytes) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    Bytes out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
    const uint8_t* next = bytes.data();
    size_t left = bytes.size();
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size(), std::numeric_limits<uInt>::max()));
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && left > 0) {
            uInt take = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
            zs.next_in = const_cast<Bytef*>(next);
            zs.avail_in = take;
            next += take;
            left -= take;
        }
        if (zs.avail_out == 0) {
            size_t used = out.size();
            out.resize(out.size() * 2);
            zs.next_out = out.data() + used;
            zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - used, std::numeric_limits<uInt>::max()));
        }
        rc = deflate(&zs, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            throw std::runtime_error("gzip: compressor failed");
        }
    }
    out.resize(static_cast<size_t>(zs.next_out - out.data()));
    deflateEnd(&zs);
    return out;
}

ZipClass::Bytes ZipClass::DeCompress(const Bytes& bytes, size_t maxBytes) {
    Bytes out;
    if (bytes.empty()) return out;
    // Never hold more than one byte past the cap: that byte is how "too large" is noticed.
    auto capped = [maxBytes](size_t n) { return maxBytes == SIZE_MAX ? n : std::min(n, maxBytes + 1); };
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) throw std::runtime_error("gzip: cannot start the decompressor");
    out.resize(capped(std::max<size_t>(1024, bytes.size() * 3)));
    size_t produced = 0;
    const uint8_t* next = bytes.data();
    size_t left = bytes.size();
    for (;;) {
        if (zs.avail_in == 0) {
            uInt take = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
            zs.next_in = const_cast<Bytef*>(next);
            zs.avail_in = take;
            next += take;
            left -= take;
        }
        if (produced == out.size()) out.resize(capped(out.size() * 2));
        size_t room = std::min<size_t>(out.size() - produced, std::numeric_limits<uInt>::max());
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(room);
        int rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (produced > maxBytes) {
            inflateEnd(&zs);
            throw std::length_error("gzip: output passes the cap of " + std::to_string(maxBytes) + " bytes");
        }
        if (rc == Z_STREAM_END) {
            // Another gzip member may follow; anything else after the first member is ignored.
            size_t rest = zs.avail_in + left;
            const uint8_t* at = zs.next_in;
            if (rest >= 2 && at[0] == 0x1f && at[1] == 0x8b) {
                inflateReset(&zs);
                continue;
            }
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && left == 0) {
            inflateEnd(&zs);
            throw std::runtime_error("gzip: data cut short");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            std::string message = zs.msg ? zs.msg : "damaged data";
            inflateEnd(&zs);
            throw std::runtime_error("gzip: " + message);
        }
    }
    inflateEnd(&zs);
    out.resize(produced);
    return out;
}

void ZipClass::ZipFile(const std::string& sourceFile, const std::string& zipFile, int32_t level, int32_t blockSize) {
    if (!VelaUtils::FileUtils::IsFileExists(sourceFile))
        throw FileNotFoundError("The specified file " + sourceFile + " could not be found. Zipping aborderd");
    if (blockSize <= 0) throw std::invalid_argument("zip block size " + std::to_string(blockSize) + " is not positive");
    Writer writer(zipFile, level);
    writer.AddFile(sourceFile, sourceFile, false);
    writer.Close();
}

void ZipClass::ZipFileFromDirectory(const std::vector<ZipData>& folders, const std::string& zipFile, int32_t level) {
    Writer writer(zipFile, level);
    for (const ZipData& data : folders) {
        for (const std::string& f : data.files)
            writer.AddFile(VelaUtils::PathText::ReplaceAll(f, data.pathMark, ""), f, true);
        files.clear();
        for (const std::string& p : data.paths) {
            std::string name = VelaUtils::PathText::ReplaceAll(p, data.pathMark, "");
            if (!name.empty() && name.back() == '/') name.pop_back();
            writer.AddFolder(name + "/");
        }
    }
    paths.clear();
    writer.Close();
}

std::vector<std::string> ZipClass::UnZip(const std::string& zipFile, const std::string& folder) {
    std::string destination = folder;
    if (destination.empty() || destination.back() != '/') destination.push_back('/');
    std::filesystem::create_directories(destination);
    std::string error;
    auto x = VelaUtils::ZipExtractor::Open(zipFile, destination, error);
    if (!x) throw std::runtime_error(error);
    std::vector<std::string> written;
    VelaUtils::ZipExtractor::WriteOptions options;
    options.blockSize = 2048;
    for (const auto& e : x->Entries()) {
        if (e.isFolder) continue;
        std::string target;
        auto result = x->Extract(e, options, &target, error);
        if (result == VelaUtils::ZipExtractor::Result::Failed) throw std::runtime_error(error);
        if (result == VelaUtils::ZipExtractor::Result::Written) written.push_back(destination + e.name);
    }
    return written;
}

void ZipClass::GetAllDirectories(const std::string& folder) {
    VelaUtils::FileUtils::getAllFiles(folder, files, &paths, nullptr);
}

}  // namespace VelaZip
