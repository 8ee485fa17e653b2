// The frame header, against bytes and numbers worked out by hand.
#include <gtest/gtest.h>

#include "net/GameFrame.h"

using namespace VelaNet;

TEST(GameFrame, HeaderBytesAreLittleEndianAtTheirOffsets) {
    const std::vector<uint8_t> body = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto frame = GameFrame::Build(1001, -1, 0, body.data(), 10).Buffer();
    const std::vector<uint8_t> expected = {
        0xAB, 0x71,                                      // magic 29099
        0x1E, 0x00, 0x00, 0x00,                          // total length 30
        0xE9, 0x03,                                      // protocol 1001
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // player id -1
        0x00, 0x00, 0x00, 0x00,                          // check value 0
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(frame, expected);

    // Protocol 40000 keeps its low 16 bits (0x9C40); id 77; check value -589.
    auto second = GameFrame::Build(40000, 77, -589, nullptr, 0).Buffer();
    const std::vector<uint8_t> expected2 = {0xAB, 0x71, 0x14, 0x00, 0x00, 0x00, 0x40, 0x9C, 0x4D, 0x00,
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB3, 0xFD, 0xFF, 0xFF};
    EXPECT_EQ(second, expected2);
    auto h = GameFrame::ReadHeader(second.data(), second.size());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->magic, 29099);
    EXPECT_EQ(h->totalLength, 20);
    EXPECT_EQ(h->protocol, -25536);
    EXPECT_EQ(h->playerId, 77);
    EXPECT_EQ(h->checkValue, -589);
    EXPECT_FALSE(GameFrame::ReadHeader(second.data(), 19));
}
