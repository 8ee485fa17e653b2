// Byte buffer: a mixed sequence of int32 and string writes, then reads of the same sequence,
// against a raw memcpy of the same bytes into and out of a preallocated block.
#include <cstring>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "core/io/ByteArray.h"

namespace {
// Each ByteArray benchmark has a memcpy twin that handles the same values in the same order, and
// main hands the two pairs over for their ratios. The write pair starts from an empty buffer in
// every iteration, while the read pair fills its buffer once before timing and then walks it again
// and again. An iteration makes 2,000 operations, an int and a string for each of kOps.
constexpr int kOps = 1000;  // each op: one int32 and one string
const std::string kText = "role_name_0123456789";

void ByteArrayWrite(benchmark::State& state) {
    for (auto _ : state) {
        VelaUtils::ByteArray b;
        for (int i = 0; i < kOps; ++i) {
            b.WriteInt(i);
            b.WriteUTF(kText);
        }
        benchmark::DoNotOptimize(b.Data().data());
    }
    // The rate flag divides the operations by the elapsed seconds and the invert flag turns that
    // over into seconds per operation: 2,000 operations in 50 us are 4e7 per second, so 25e-9,
    // which the console prints as 25n.
    state.counters["ns_per_op"] = benchmark::Counter(double(kOps * 2) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ByteArrayRead(benchmark::State& state) {
    VelaUtils::ByteArray b;
    for (int i = 0; i < kOps; ++i) {
        b.WriteInt(i);
        b.WriteUTF(kText);
    }
    for (auto _ : state) {
        // Back to the start, since the previous iteration left the position at the end of the
        // data.
        b.SetPosition(0);
        int64_t sum = 0;
        for (int i = 0; i < kOps; ++i) {
            sum += b.ReadInt();
            sum += static_cast<int64_t>(b.ReadUTFString().size());
        }
        // Using the sum keeps the reads from being optimised away. Both read benchmarks reach the
        // same one: 499,500 from the ints plus 1,000 * 20 from the string sizes, 519,500.
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_op"] = benchmark::Counter(double(kOps * 2) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MemcpyWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> out;
        // A record is 4 bytes of int, 4 of length and 20 of text, so 28,000 bytes are reserved and
        // the resize below never reallocates.
        out.reserve(kOps * (8 + kText.size()));
        for (int i = 0; i < kOps; ++i) {
            size_t at = out.size();
            int32_t len = static_cast<int32_t>(kText.size());
            out.resize(at + 8 + kText.size());
            std::memcpy(out.data() + at, &i, 4);
            std::memcpy(out.data() + at + 4, &len, 4);
            std::memcpy(out.data() + at + 8, kText.data(), kText.size());
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["ns_per_op"] = benchmark::Counter(double(kOps * 2) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MemcpyRead(benchmark::State& state) {
    std::vector<uint8_t> data;
    for (int i = 0; i < kOps; ++i) {
        int32_t len = static_cast<int32_t>(kText.size());
        data.insert(data.end(), reinterpret_cast<uint8_t*>(&i), reinterpret_cast<uint8_t*>(&i) + 4);
        data.insert(data.end(), reinterpret_cast<uint8_t*>(&len), reinterpret_cast<uint8_t*>(&len) + 4);
        data.insert(data.end(), kText.begin(), kText.end());
    }
    for (auto _ : state) {
        size_t pos = 0;
        int64_t sum = 0;
        for (int i = 0; i < kOps; ++i) {
            int32_t v, len;
            std::memcpy(&v, data.data() + pos, 4);
            std::memcpy(&len, data.data() + pos + 4, 4);
            // Builds a real string, as the ByteArray side does, so both sides pay for the copy.
            // The text has no terminator, hence the explicit length.
            std::string s(reinterpret_cast<const char*>(data.data()) + pos + 8, len);
            pos += 8 + len;
            sum += v + static_cast<int64_t>(s.size());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_op"] = benchmark::Counter(double(kOps * 2) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(ByteArrayWrite);
BENCHMARK(MemcpyWrite);
BENCHMARK(ByteArrayRead);
BENCHMARK(MemcpyRead);

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"ByteArrayWrite", "MemcpyWrite"}, {"ByteArrayRead", "MemcpyRead"}});
}
