#include "core/io/UncompressUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/io/ZipExtractor.h"
#include "platform/engine/Log.h"

namespace VelaUtils {

std::atomic<float> UncompressUtils::rate{0.0f};

namespace {

std::unique_ptr<ZipExtractor> OpenFor(const std::string& zipFile, const std::string& folder, const char* who) {
    std::string error;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(zipFile, ec)) {
        engine::Debug::LogWarning(std::string(who) + ": no archive at " + zipFile);
        return nullptr;
    }
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        engine::Debug::LogError(std::string(who) + ": cannot create folder " + folder);
        return nullptr;
    }
    auto x = ZipExtractor::Open(zipFile, folder, error);
    if (!x) engine::Debug::LogError(std::string(who) + ": " + error);
    return x;
}

}  // namespace

bool UncompressUtils::UnZipFiles(const std::string& zipFile, const std::string& folder,
                                 const std::function<void(float)>&, const std::atomic<bool>* cancel) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(zipFile, ec)) {
        engine::Debug::LogWarning("UnZipFiles: no archive at " + zipFile);
        return false;
    }
    rate.store(0.0f);
    auto x = OpenFor(zipFile, folder, "UnZipFiles");
    if (!x) return false;
    const double total = static_cast<double>(x->DeclaredTotal());
    uint64_t done = 0;
    ZipExtractor::WriteOptions options;
    options.blockSize = 102400;
    options.pauseAfterBlock = std::chrono::milliseconds(1);
    options.cancel = cancel;
    options.onBlockRead = [&](size_t n) {
        done += n;
        float r = total > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(done) / total)) : 0.0f;
        rate.store(r);
    };
    for (const ZipExtractor::Entry& e : x->Entries()) {
        if (!e.isFolder && !e.sizeKnown) {
            engine::Debug::LogError("UnZipFiles: entry " + e.name + " of " + zipFile + " declares no size");
            return false;
        }
        std::string error;
        if (x->Extract(e, options, nullptr, error) == ZipExtractor::Result::Failed) {
            engine::Debug::LogError("UnZipFiles: " + error);
            return false;
        }
    }
    rate.store(1.0f);
    return true;
}

bool UncompressUtils::UnZip(const std::string& zipFile, const std::string& folder,
                            const std::function<void(float)>& progress, const std::atomic<bool>* cancel) {
    auto x = OpenFor(zipFile, folder, "UnZip");
    if (!x) return false;
    const auto& entries = x->Entries();
    const float total = static_cast<float>(entries.size());
    int count = 0;
    ZipExtractor::WriteOptions options;
    options.blockSize = 2048;
    options.cancel = cancel;
    for (const ZipExtractor::Entry& e : entries) {
        ++count;
        if (progress) progress(static_cast<float>(count) / total);
        std::string error;
        if (x->Extract(e, options, nullptr, error) == ZipExtractor::Result::Failed) {
            engine::Debug::LogError("UnZip: " + error);
            return false;
        }
    }
    return true;
}

}  // namespace VelaUtils
