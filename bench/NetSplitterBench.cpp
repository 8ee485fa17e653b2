// The packet splitter on the receive thread's two typical loads: many small packets, and
// large frames arriving in 16 KB reads. The large-frame case is set against a plain memcpy
// of the same bytes in the same 16 KB pieces, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "BenchRatio.h"
#include "net/PacketSplitter.h"

namespace {

constexpr size_t kRead = 16 * 1024;

std::vector<uint8_t> Stream(int32_t frameSize, size_t frames) {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(frameSize) * frames);
    for (size_t f = 0; f < frames; ++f) {
        const size_t start = out.size();
        out.resize(start + static_cast<size_t>(frameSize), static_cast<uint8_t>(f));
        const int16_t magic = 29099;
        std::memcpy(out.data() + start, &magic, 2);
        std::memcpy(out.data() + start + 2, &frameSize, 4);
    }
    return out;
}

// Feeds the stream in 16 KB reads and splits after each; returns the packets cut.
size_t SplitAll(VelaNet::PacketSplitter& s, const std::vector<uint8_t>& stream) {
    size_t packets = 0;
    for (size_t at = 0; at < stream.size();) {
        size_t n = std::min(kRead, stream.size() - at);
        at += static_cast<size_t>(s.Feed(stream.data() + at, static_cast<int32_t>(n)));
        s.SplitPackets([&](std::vector<uint8_t>&& p) {
            benchmark::DoNotOptimize(p.data());
            ++packets;
        });
    }
    return packets;
}

}  // namespace

// frames of frameSize bytes, count of them in one stream, cut as they arrive in 16 KB reads.
static void Split(benchmark::State& state, int32_t frameSize, size_t count) {
    const auto stream = Stream(frameSize, count);
    VelaNet::PacketSplitter s;
    size_t packets = 0;
    for (auto _ : state) packets += SplitAll(s, stream);
    state.SetItemsProcessed(static_cast<int64_t>(packets));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK_CAPTURE(Split, SmallPackets, 64, 16384);    // 1 MB of 64-byte packets
BENCHMARK_CAPTURE(Split, LargeFrames, 1 << 20, 8);  // eight 1 MB frames

// The baseline: the same bytes copied in the same 16 KB pieces into one 1 MB buffer.
static void MemcpyLargeFrames(benchmark::State& state) {
    const auto stream = Stream(1 << 20, 8);
    std::vector<uint8_t> target(1 << 20);
    for (auto _ : state) {
        for (size_t at = 0; at < stream.size(); at += kRead) {
            const size_t n = std::min(kRead, stream.size() - at);
            std::memcpy(target.data() + (at % target.size()), stream.data() + at, n);
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(MemcpyLargeFrames);

int main(int argc, char** argv) { return noxbench::RunWithRatios(argc, argv, {{"Split/LargeFrames", "MemcpyLargeFrames"}}); }
