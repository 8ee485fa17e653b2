/*
 * Pins the whole JSON text, once with the defaults and once with every member set, so a changed
 * key order or number format fails.
 */
#include "launcher/version/NoxLoadInfo.h"

#include <gtest/gtest.h>

namespace {
using VelaLauncher::Version::NoxLoadInfo;

TEST(NoxLoadInfoTest, JsonHasTheFiveKeysInOrder) {
    NoxLoadInfo info;
    EXPECT_EQ(info.ToJson(), R"({"resName":"","resVersion":"","totalSize":0,"curSize":0,"speed":0})");
    info.resName = "res_1.0.3.zip";
    info.resVersion = "1.0.3";
    info.totalSize = 2048;
    info.curSize = 512;
    info.speed = 12.5f;
    EXPECT_EQ(info.ToJson(),
              R"({"resName":"res_1.0.3.zip","resVersion":"1.0.3","totalSize":2048,"curSize":512,"speed":12.5})");
}

}  // namespace
