// libFuzzer target for the packet splitter: the input (after one control byte) is a byte
// stream fed to the splitter in reads of varying sizes; what comes out is compared with a
// plain walk over the whole stream. A small capacity reaches the "longer than the buffer"
// case with short inputs.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "net/PacketSplitter.h"

namespace {

constexpr int32_t kCapacity = 4096;

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint32_t rng = data[0] * 2654435761u + 1;  // read sizes come from the control byte
    const uint8_t* stream = data + 1;
    const size_t total = size - 1;

    // Expected: the frames of a walk over the whole stream, and where it stops.
    std::vector<std::vector<uint8_t>> expected;
    size_t at = 0;
    bool bad = false;
    while (total - at >= 20) {
        int32_t len = VelaNet::PacketSplitter::getPackageLen(stream + at);
        if (len < 20 || len > kCapacity) {
            bad = true;
            break;
        }
        if (total - at < static_cast<size_t>(len)) break;
        expected.emplace_back(stream + at, stream + at + len);
        at += static_cast<size_t>(len);
    }

    VelaNet::PacketSplitter splitter(kCapacity);
    std::vector<std::vector<uint8_t>> got;
    size_t fed = 0;
    bool reportedBad = false;
    while (fed < total && !reportedBad) {
        rng = rng * 1103515245u + 12345u;
        size_t want = 1 + (rng >> 16) % 700;
        if (want > total - fed) want = total - fed;
        Check(splitter.FreeRoom() > 0);  // a reader never finds the buffer full
        int32_t took = splitter.Feed(stream + fed, static_cast<int32_t>(want));
        Check(took > 0);
        fed += static_cast<size_t>(took);
        auto status = splitter.SplitPackets([&](std::vector<uint8_t>&& p) { got.push_back(std::move(p)); });
        reportedBad = status == VelaNet::PacketSplitter::Status::BadLength;
        Check(splitter.Held() >= 0 && splitter.Held() <= kCapacity);
    }
    Check(got == expected);
    Check(reportedBad == bad);
    // What is held is exactly the stream after the last whole frame, up to what was fed.
    Check(static_cast<size_t>(splitter.Held()) == fed - at);
    Check(std::memcmp(splitter.HeldBytes(), stream + at, fed - at) == 0);
    return 0;
}
