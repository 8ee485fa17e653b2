#pragma once
// Unpacks zip archives into a folder: the first-run extraction (UnZipFiles) and the download
// worker's extraction (UnZip). Both write only below the destination and stop at the byte cap
// of ZipExtractor (see there for what is skipped and why). Entry names are read as UTF-8.
// Failures give false with a logged message; files already written stay. Any thread.
#include <atomic>
#include <functional>
#include <string>

namespace VelaUtils {

class UncompressUtils {
public:
    // Progress of the running UnZipFiles: the bytes written so far over the declared size of
    // all file entries, always within 0..1; 0 when an extraction starts, 1 when one finishes,
    // kept after it ends. Written by the extracting thread (and reset by whoever starts it,
    // before it starts); read by the main thread.
    static std::atomic<float> rate;

    // Reports progress only through rate; copies in 102400-byte blocks and pauses 1 ms after
    // each block so the loading screen keeps its frames. The callback is never called. An
    // entry whose uncompressed size is not declared ends the extraction with false. A cancel
    // flag (when given) is checked after each block; raising it ends the extraction with false.
    static bool UnZipFiles(const std::string& zipFile, const std::string& folder,
                           const std::function<void(float)>& progress = nullptr,
                           const std::atomic<bool>* cancel = nullptr);
    // Calls progress (when given) with count / total before each named entry is handled;
    // leaves rate alone; 2048-byte blocks, no pause. A cancel flag (when given) is checked
    // after each block; raising it ends the extraction with false (the download worker stops
    // this way when its manager ends).
    static bool UnZip(const std::string& zipFile, const std::string& folder,
                      const std::function<void(float)>& progress = nullptr,
                      const std::atomic<bool>* cancel = nullptr);
};

}  // namespace VelaUtils
