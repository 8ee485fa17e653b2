#include <gtest/gtest.h>

#include <vector>

#include "LoopbackPeer.h"
#include "net/PacketSplitter.h"

using VelaNet::PacketSplitter;
using nettest::Frame;
using nettest::RawFrame;

namespace {

using Packets = std::vector<std::vector<uint8_t>>;

PacketSplitter::Status FeedAndSplit(PacketSplitter& s, const std::vector<uint8_t>& bytes, Packets& out) {
    EXPECT_EQ(s.Feed(bytes.data(), static_cast<int32_t>(bytes.size())), static_cast<int32_t>(bytes.size()));
    return s.SplitPackets([&](std::vector<uint8_t>&& p) { out.push_back(std::move(p)); });
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(PacketSplitter, CutsCoalescedFramesInOrderAndHoldsTheRest) {
    PacketSplitter s(1024);
    const auto a = Frame(30, 1), b = Frame(40, 2), c = Frame(25, 3), d = Frame(50, 4);
    Packets out;
    // Three whole frames and the first 33 bytes of a fourth (header complete, body partial).
    auto stream = Concat({a, b, c, std::vector<uint8_t>(d.begin(), d.begin() + 33)});
    EXPECT_EQ(FeedAndSplit(s, stream, out), PacketSplitter::Status::Ok);
    ASSERT_EQ(out, (Packets{a, b, c}));
    ASSERT_EQ(s.Held(), 33);
    EXPECT_EQ(std::vector<uint8_t>(s.HeldBytes(), s.HeldBytes() + 33), std::vector<uint8_t>(d.begin(), d.begin() + 33));
    // The rest arrives: the frame is cut once, whole.
    out.clear();
    EXPECT_EQ(FeedAndSplit(s, std::vector<uint8_t>(d.begin() + 33, d.end()), out), PacketSplitter::Status::Ok);
    EXPECT_EQ(out, (Packets{d}));
    EXPECT_EQ(s.Held(), 0);
}

TEST(PacketSplitter, PartialHeaderIsHeldUntilComplete) {
    PacketSplitter s(1024);
    const auto f = Frame(20);  // a frame with an empty body
    Packets out;
    EXPECT_EQ(FeedAndSplit(s, std::vector<uint8_t>(f.begin(), f.begin() + 19), out), PacketSplitter::Status::Ok);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(s.Held(), 19);
    EXPECT_EQ(FeedAndSplit(s, std::vector<uint8_t>(f.begin() + 19, f.end()), out), PacketSplitter::Status::Ok);
    EXPECT_EQ(out, (Packets{f}));
}

TEST(PacketSplitter, LengthsOutsideHeaderAndCapacityAreReported) {
    struct Case {
        int32_t length;
        PacketSplitter::Status status;
    };
    // The capacity itself is a valid length; one more is not; 0, 19 and negatives never are.
    for (Case c : {Case{0, PacketSplitter::Status::BadLength}, Case{19, PacketSplitter::Status::BadLength},
                   Case{-5, PacketSplitter::Status::BadLength}, Case{257, PacketSplitter::Status::BadLength},
                   Case{20, PacketSplitter::Status::Ok}, Case{256, PacketSplitter::Status::Ok}}) {
        SCOPED_TRACE(c.length);
        PacketSplitter s(256);
        Packets out;
        const auto good = Frame(24, 9);
        EXPECT_EQ(FeedAndSplit(s, Concat({good, RawFrame(c.length, 20)}), out), c.status);
        ASSERT_GE(out.size(), 1u);
        EXPECT_EQ(out[0], good);  // frames before the bad header are still handed on
        if (c.status == PacketSplitter::Status::BadLength) {
            EXPECT_EQ(s.BadLength(), c.length);
            EXPECT_EQ(s.Held(), 20);  // the offending header waits at the start
        }
    }
}

TEST(PacketSplitter, FrameOfExactlyTheCapacityFillsTheBufferAndIsCut) {
    PacketSplitter s(4096);
    const auto big = Frame(4096, 7);
    Packets out;
    // Arriving in 1000-byte reads, never finding the buffer full before the frame is whole.
    for (size_t at = 0; at < big.size(); at += 1000) {
        ASSERT_GT(s.FreeRoom(), 0);
        const size_t n = std::min<size_t>(1000, big.size() - at);
        std::memcpy(s.FreeSpace(), big.data() + at, n);
        s.Commit(static_cast<int32_t>(n));
        EXPECT_EQ(s.SplitPackets([&](std::vector<uint8_t>&& p) { out.push_back(std::move(p)); }), PacketSplitter::Status::Ok);
    }
    EXPECT_EQ(out, (Packets{big}));
    EXPECT_EQ(s.FreeRoom(), 4096);
}
