// Extraction and gzip throughput against baselines measured in the same run:
//   - UnZip / UnZipFiles of an archive of mixed files (about NOX_ZIPBENCH_MB megabytes, 200 by
//     default: incompressible binaries, word text, many small files) against the `unzip -q`
//     command on the same archive (skipped when the command is not installed);
//   - ZipClass::Compress / DeCompress against a plain zlib loop over 16 KiB buffers, the way
//     zlib's minigzip streams a file.
// Rates are archive bytes (extraction) or raw bytes (gzip) per second; the ratios printed at
// the end are the figures to read.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "core/io/UncompressUtils.h"
#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Xorshift generator with a fixed seed, so the same sequence of calls gives the same data in every
// run. The state must not be zero: zero would stay zero, while a non-zero state never becomes
// zero.
struct Rng {
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint64_t Next() {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return s;
    }
};

// Fills whole 8-byte words only; the last n % 8 bytes stay zero. For n = 2051, 2048 bytes are
// random and the last 3 are zero.
std::string RandomBytes(Rng& rng, size_t n) {
    std::string out(n, '\0');
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint64_t v = rng.Next();
        std::memcpy(out.data() + i, &v, 8);
    }
    return out;
}

// Builds compressible text from a small vocabulary. One round adds at most 14 characters (a
// 7-letter word, a 2-character separator and a 5-digit number), so the text passes n by at most 13
// before it is cut, and the reserved n + 16 is enough without a reallocation.
std::string WordText(Rng& rng, size_t n) {
    static const char* words[] = {"monster", "skill", "attack", "player", "quest", "reward", "item", "level",
                                  "dungeon", "guild", "mount", "wing",   "weapon", "buff",   "npc",  "map",
                                  "scene",   "effect", "bundle", "pool", "\n",     "=",      "{",    "}"};
    std::string out;
    out.reserve(n + 16);
    while (out.size() < n) {
        out += words[rng.Next() % (sizeof words / sizeof *words)];
        out += (rng.Next() & 7) == 0 ? ", " : " ";
        if ((rng.Next() & 15) == 0) out += std::to_string(rng.Next() % 100000);
    }
    out.resize(n);
    return out;
}

void WriteFile(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    // The temporary stream is closed at the end of this statement, so the data is out of its
    // buffer before the file is measured or zipped.
    std::ofstream(p, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Builds the mixed archive once per run.
struct Archive {
    fs::path dir;
    fs::path zip;
    uint64_t zipBytes = 0;
    uint64_t rawBytes = 0;

    Archive() {
        engine::Debug::SetPrintEnabled(false);
        dir = fs::temp_directory_path() / ("nox-zipbench-" + std::to_string(::getpid()));
        // A directory left by an earlier process with the same id would otherwise add its files to
        // the archive.
        fs::remove_all(dir);
        const char* env = std::getenv("NOX_ZIPBENCH_MB");
        // File counts scale against 200, while file sizes stay the same. A setting of 50 gives
        // 0.25, hence 6 binaries, 15 texts and 750 small files; zero or text that is not a number
        // still gives one of each through the max calls.
        double scale = (env ? std::atof(env) : 200.0) / 200.0;
        Rng rng;
        fs::path src = dir / "src" / "pack";
        int binaries = std::max(1, static_cast<int>(24 * scale));
        int texts = std::max(1, static_cast<int>(60 * scale));
        int smalls = std::max(1, static_cast<int>(3000 * scale));
        for (int i = 0; i < binaries; ++i) WriteFile(src / "bin" / ("b" + std::to_string(i) + ".dat"), RandomBytes(rng, 5 << 20));
        for (int i = 0; i < texts; ++i) WriteFile(src / "text" / ("t" + std::to_string(i) + ".txt"), WordText(rng, 5 << 20));
        for (int i = 0; i < smalls; ++i) {
            // Sizes run from 2048 to 16383 bytes.
            size_t n = 2048 + rng.Next() % 14336;
            fs::path p = src / "small" / std::to_string(i % 50) / ("s" + std::to_string(i) + ".cfg");
            WriteFile(p, (i & 1) ? WordText(rng, n) : RandomBytes(rng, n));
        }
        // The raw size has to be summed here, before the source tree is deleted below; afterwards
        // only the zip is left.
        for (const auto& e : fs::recursive_directory_iterator(src))
            if (e.is_regular_file()) rawBytes += e.file_size();
        zip = dir / "mixed.zip";
        VelaZip::ZipClass zc;
        zc.ZipFileFromDirectory({VelaZip::ZipData(src.string())}, zip.string(), 6);
        zipBytes = fs::file_size(zip);
        fs::remove_all(dir / "src");
        std::fprintf(stderr, "archive: %.1f MB, %.1f MB unpacked\n", zipBytes / 1e6, rawBytes / 1e6);
    }
    ~Archive() { fs::remove_all(dir); }
};

// The archive is built on the first call, so a run filtered to the gzip benchmarks does not pay
// for it. All extraction benchmarks share the one zip, and its directory is removed when the
// static is destroyed at normal exit.
Archive& TheArchive() {
    static Archive archive;
    return archive;
}

// Runs one extractor, a callable taking the zip path and the output directory and returning
// whether it succeeded. Fetching the archive before the loop keeps its construction out of the
// timing.
template <class Extract>
void RunExtraction(benchmark::State& state, Extract extract) {
    Archive& a = TheArchive();
    fs::path out = a.dir / "out";
    for (auto _ : state) {
        state.PauseTiming();
        // Each extraction starts without an output directory, so no extractor gains or loses from
        // files already there. The deletion is done with the timer paused because removing
        // thousands of files takes time too.
        fs::remove_all(out);
        state.ResumeTiming();
        if (!extract(a.zip.string(), out.string())) {
            state.SkipWithError("extraction failed");
            break;
        }
    }
    fs::remove_all(out);
    // The rate counts compressed archive bytes, not the larger unpacked size, for the extractors
    // and the command alike.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * a.zipBytes));
}

void BM_UnZip(benchmark::State& state) {
    RunExtraction(state, [](const std::string& zip, const std::string& out) {
        return VelaUtils::UncompressUtils::UnZip(zip, out, nullptr);
    });
}

void BM_UnZipFiles(benchmark::State& state) {
    RunExtraction(state, [](const std::string& zip, const std::string& out) {
        return VelaUtils::UncompressUtils::UnZipFiles(zip, out);
    });
}

void BM_UnzipCommand(benchmark::State& state) {
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) {
        state.SkipWithError("the unzip command is not installed; no baseline");
        // Once the benchmark is marked as skipped, this loop runs no iterations.
        for (auto _ : state) {
        }
        return;
    }
    RunExtraction(state, [](const std::string& zip, const std::string& out) {
        // The -o option overwrites without asking, so the command cannot stop to wait for an
        // answer; the quotes keep paths with spaces in one piece.
        std::string cmd = "unzip -q -o '" + zip + "' -d '" + out + "'";
        return std::system(cmd.c_str()) == 0;
    });
}

// 32 MiB made once: 24 MiB of word text that packs well, then 8 MiB of random bytes that hardly
// pack at all.
const std::vector<uint8_t>& GzipInput() {
    static const std::vector<uint8_t> data = [] {
        Rng rng;
        std::string s = WordText(rng, 24 << 20) + RandomBytes(rng, 8 << 20);
        return std::vector<uint8_t>(s.begin(), s.end());
    }();
    return data;
}

// Both decompression benchmarks read this same packed stream, so they differ only in the decoder.
// LoopDecompress accepts only a gzip wrapper, which Compress therefore has to write.
const std::vector<uint8_t>& GzipPacked() {
    static const std::vector<uint8_t> packed = VelaZip::ZipClass::Compress(GzipInput());
    return packed;
}

constexpr size_t kChunk = 16384;

// zlib's streaming loop with fixed 16 KiB input and output buffers.
std::vector<uint8_t> LoopCompress(const std::vector<uint8_t>& in) {
    z_stream zs{};
    // Window bits of 15 select the 32 KiB window, and adding 16 makes zlib write a gzip header and
    // trailer instead of its own.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out;
    uint8_t buf[kChunk];
    size_t pos = 0;
    int flush;
    do {
        size_t n = std::min(kChunk, in.size() - pos);
        zs.next_in = const_cast<Bytef*>(in.data() + pos);
        zs.avail_in = static_cast<uInt>(n);
        pos += n;
        // The last chunk carries Z_FINISH: 40,000 bytes go in as 16384, 16384 and 7232, the third
        // one finishing. Empty input finishes in the first pass and still gives a complete gzip
        // stream.
        flush = pos == in.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = buf;
            zs.avail_out = kChunk;
            deflate(&zs, flush);
            out.insert(out.end(), buf, buf + (kChunk - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&zs);
    return out;
}

std::vector<uint8_t> LoopDecompress(const std::vector<uint8_t>& in) {
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    std::vector<uint8_t> out;
    uint8_t buf[kChunk];
    size_t pos = 0;
    int rc = Z_OK;
    // Stops at the end of the first gzip stream or when the input runs out, whichever comes first.
    while (rc != Z_STREAM_END && pos < in.size()) {
        size_t n = std::min(kChunk, in.size() - pos);
        zs.next_in = const_cast<Bytef*>(in.data() + pos);
        zs.avail_in = static_cast<uInt>(n);
        pos += n;
        do {
            zs.next_out = buf;
            zs.avail_out = kChunk;
            rc = inflate(&zs, Z_NO_FLUSH);
            out.insert(out.end(), buf, buf + (kChunk - zs.avail_out));
        } while (zs.avail_out == 0 && rc == Z_OK);
    }
    inflateEnd(&zs);
    return out;
}

void BM_GzipCompress(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(VelaZip::ZipClass::Compress(GzipInput()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * GzipInput().size()));
}
void BM_ZlibLoopCompress(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoopCompress(GzipInput()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * GzipInput().size()));
}
void BM_GzipDecompress(benchmark::State& state) {
    // Besides checking the result, this builds the raw and packed data before the timed loop
    // starts.
    if (VelaZip::ZipClass::DeCompress(GzipPacked()) != GzipInput()) state.SkipWithError("round trip differs");
    for (auto _ : state) benchmark::DoNotOptimize(VelaZip::ZipClass::DeCompress(GzipPacked()));
    // Counts unpacked bytes, so compression and decompression rates use the same measure.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * GzipInput().size()));
}
void BM_ZlibLoopDecompress(benchmark::State& state) {
    if (LoopDecompress(GzipPacked()) != GzipInput()) state.SkipWithError("round trip differs");
    for (auto _ : state) benchmark::DoNotOptimize(LoopDecompress(GzipPacked()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * GzipInput().size()));
}

}  // namespace

// One extraction per repetition; the ratio reporter takes the median over the repetitions.
BENCHMARK(BM_UnZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Wall-clock time is essential here: the extraction runs in a child process, whose CPU time does
// not show up in this one's.
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Includes the 1 ms pause after every 100 KiB block (and after every smaller file).
BENCHMARK(BM_UnZipFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GzipCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibLoopCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipDecompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibLoopDecompress)->Unit(benchmark::kMillisecond);

// Each pair names a benchmark and its baseline. The names repeat the registered functions as
// strings, so renaming a benchmark means changing it here as well.
int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv,
                                   {{"BM_UnZip", "BM_UnzipCommand"},
                                    {"BM_UnZipFiles", "BM_UnzipCommand"},
                                    {"BM_GzipCompress", "BM_ZlibLoopCompress"},
                                    {"BM_GzipDecompress", "BM_ZlibLoopDecompress"}});
}
