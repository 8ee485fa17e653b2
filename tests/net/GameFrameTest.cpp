// The frame header and the check value, against bytes and numbers worked out by hand.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "net/FrameCheckConfig.h"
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

TEST(FrameCheckConfig, CheckValueWrapsIn32BitsAndKeepsTheDividendsSign) {
    const FrameCheckConfig small{3, 7, 1000};
    struct Case {
        FrameCheckConfig config;
        int32_t counter;
        int16_t protocol;
        int32_t body;
        int32_t expected;
    };
    for (const Case& c : {
             Case{small, 1, 1001, 10, 43},             // (1 + 1001 + 10) * 3 + 7 = 3043
             Case{small, 2, 1001, 10, 46},             // the next counter: 3046
             Case{small, 1, -25536, 3, -589},          // protocol 40000 enters as -25536: -76589
             Case{{INT32_MAX, 0, 1000}, 2, 0, 0, -2},  // 2 * (2^31 - 1) wraps to -2
             Case{{INT32_MIN, 0, -1}, 1, 0, 0, 0},     // INT32_MIN % -1 is 0, not a trap
             Case{{}, 1, 1001, 10, 65943325},          // the defaults, pinned: the server uses them too
             Case{{}, 2, 1001, 10, 1169458570},
         }) {
        EXPECT_EQ(c.config.Compute(c.counter, c.protocol, c.body), c.expected)
            << c.counter << " " << c.protocol << " " << c.body;
    }
}

TEST(FrameCheckConfig, LoadsNamedConstantsAndRefusesBadValues) {
    auto full = FrameCheckConfig::FromJson(R"({"checkMultiplier": 3, "checkIncrement": -7, "checkModulus": 1000})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->multiplier, 3);
    EXPECT_EQ(full->increment, -7);
    EXPECT_EQ(full->modulus, 1000);
    auto partial = FrameCheckConfig::FromJson(R"({"checkModulus": 97, "other": "ignored"})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->multiplier, FrameCheckConfig{}.multiplier);
    EXPECT_EQ(partial->modulus, 97);

    struct Bad {
        const char* json;
        const char* reason;
    };
    for (const Bad& b : {Bad{R"({"checkModulus": 0})", "\"checkModulus\" must not be 0"},
                         Bad{R"({"checkMultiplier": 3000000000})", "\"checkMultiplier\" must be an integer in the int32 range"},
                         Bad{R"({"checkIncrement": 1.5})", "\"checkIncrement\" must be an integer in the int32 range"},
                         Bad{R"({"checkModulus": "97"})", "\"checkModulus\" must be an integer in the int32 range"},
                         Bad{R"([1, 2])", "frame check configuration is not a JSON object"},
                         Bad{R"({"checkModulus": )", "frame check configuration is not a JSON object"}}) {
        std::string error;
        EXPECT_FALSE(FrameCheckConfig::FromJson(b.json, &error)) << b.json;
        EXPECT_EQ(error, b.reason) << b.json;
    }
}

TEST(FrameCheckConfig, LoadsFromAFileAndReportsAMissingOne) {
    auto path = std::filesystem::temp_directory_path() / ("netframe-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << R"({"checkMultiplier": 5, "checkIncrement": 1, "checkModulus": 65521})";
    auto loaded = FrameCheckConfig::Load(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->modulus, 65521);
    std::string error;
    EXPECT_FALSE(FrameCheckConfig::Load(path.string(), &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}
