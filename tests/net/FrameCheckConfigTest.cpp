// The check value and the named constants it is made from, against numbers worked out by hand.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "net/FrameCheckConfig.h"

using namespace VelaNet;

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
