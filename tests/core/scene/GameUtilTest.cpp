// The scrambler's refusal of text whose Base64 layer decodes to an odd number of bytes: the
// pairs of the format cannot be formed, so it fails as the other malformed texts do.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/scene/GameUtil.h"
#include "core/text/Base64.h"

TEST(GameUtilScrambler, DecodedTextOfOddLengthIsRefusedLikeOtherMalformedText) {
    const std::string good = GameUtil::passport_encrypt("Hello!", "k3y");
    const auto bytes = VelaUtils::Base64::Decode(good);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 12u);
    for (size_t keep : {1u, 3u, 5u, 11u}) {
        const std::string cut = VelaUtils::Base64::Encode(std::string(bytes->begin(), bytes->begin() + keep));
        try {
            const std::string out = GameUtil::passport_decrypt(cut, "k3y");
            ADD_FAILURE() << keep << " bytes decoded to \"" << out << "\" instead of failing";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("odd length " + std::to_string(keep)), std::string::npos) << e.what();
        }
    }
    // The even cuts are well-formed pairs and decode to the text's start.
    for (size_t keep : {2u, 4u, 10u}) {
        const std::string cut = VelaUtils::Base64::Encode(std::string(bytes->begin(), bytes->begin() + keep));
        EXPECT_EQ(GameUtil::passport_decrypt(cut, "k3y"), std::string("Hello!").substr(0, keep / 2));
    }
}
