#include "launcher/version/UpdateInfoLst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using VelaLauncher::Cfg::UpdateInfo;
using VelaLauncher::Cfg::UpdateLst;

// "src>dst" of each patch of the chain.
std::string Steps(const std::vector<UpdateInfo>& chain) {
    std::string out;
    for (const UpdateInfo& p : chain) out += (out.empty() ? "" : " ") + std::to_string(p.srcVer) + ">" + std::to_string(p.dstVer);
    return out;
}

TEST(UpdateInfoLstTest, TheChainWalk) {
    struct Case {
        const char* what;
        const char* list;
        int64_t from, target;
        bool ok;
        const char* steps;
    };
    const Case cases[] = {
        {"two patches to the target", R"([{"srcver":"2.0.0","dstver":"2.0.3","size":3145728,"package":"a.zip"},)"
                                      R"({"srcver":"2.0.3","dstver":"2.0.5","size":1048576,"package":"b.zip"}])",
         2000000, 2000005, true, "2000000>2000003 2000003>2000005"},
        {"two entries for one source: the first kept", R"([{"srcver":"1","dstver":"2","package":"a.zip"},)"
                                                       R"({"srcver":"1","dstver":"3","package":"b.zip"},)"
                                                       R"({"srcver":"2","dstver":"3","package":"c.zip"}])",
         1, 3, true, "1>2 2>3"},
        {"an overshooting patch ends the chain", R"([{"srcver":"1","dstver":"5","package":"a.zip"},)"
                                                 R"({"srcver":"5","dstver":"6","package":"b.zip"}])",
         1, 3, true, "1>5"},
        {"a chain that stops short", R"([{"srcver":"1","dstver":"2","package":"a.zip"}])", 1, 4, true, "1>2"},
        {"versions already equal", R"([{"srcver":"3","dstver":"4","package":"a.zip"}])", 3, 3, true, ""},
        {"an empty list", "[]", 1, 4, true, ""},
        {"a backward patch", R"([{"srcver":"2","dstver":"1","package":"a.zip"}])", 2, 4, false, ""},
        {"a patch that stays", R"([{"srcver":"2","dstver":"2","package":"a.zip"}])", 2, 4, false, ""},
    };
    for (const Case& c : cases) {
        UpdateLst index;
        std::string error;
        ASSERT_TRUE(UpdateLst::Read(std::string(R"({"lst":)") + c.list + "}", index, error)) << c.what << ": " << error;
        std::vector<UpdateInfo> chain;
        EXPECT_EQ(index.Walk(c.from, c.target, chain, error), c.ok) << c.what;
        EXPECT_EQ(Steps(chain), c.steps) << c.what;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

TEST(UpdateInfoLstTest, ListsOutsideTheProtocolAreRefused) {
    for (const char* text : {"", "[]", "null", R"({"lst":{"a":1}})", R"({"lst":[{"srcver":"1.a","dstver":"2","package":"a.zip"}]})",
                             R"({"lst":[{"srcver":"1","dstver":"2","package":"../a.zip"}]})",
                             R"({"lst":[{"srcver":"1","dstver":"2","package":"/tmp/a.zip"}]})",
                             R"({"lst":[{"srcver":"1","dstver":"2","package":""}]})",
                             R"({"lst":[{"srcver":"1","dstver":"2","package":"p/"}]})",
                             R"({"lst":[{"srcver":"1","dstver":"2","package":"a.zip","size":-1}]})"}) {
        UpdateLst index;
        std::string error;
        EXPECT_FALSE(UpdateLst::Read(text, index, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(UpdateInfoLstTest, TheListReadsAsTheServerSendsIt) {
    UpdateLst index;
    std::string error;
    // Escaped quotes and line ends as some servers write them; sizes past 2 GiB; an empty list.
    ASSERT_TRUE(UpdateLst::Read(R"({\"lst\":[{\"srcver\":\"1\",\r\n\"dstver\":\"2\",\"size\":3000000000,)"
                                R"(\"package\":\"patches/a.zip\",\"filecrc\":\"q83v\"}]})",
                                index, error))
        << error;
    ASSERT_EQ(index.pool.size(), 1u);
    const UpdateInfo& p = index.pool.at(1);
    EXPECT_EQ(p.dstVer, 2);
    EXPECT_EQ(p.size, 3000000000LL);
    EXPECT_EQ(p.package, "patches/a.zip");
    EXPECT_EQ(p.fileCRC, "q83v");
    for (const char* empty : {R"({"lst":[]})", R"({"other":1})", "{}", " { } "}) {
        ASSERT_TRUE(UpdateLst::Read(empty, index, error)) << empty << ": " << error;
        EXPECT_TRUE(index.pool.empty()) << empty;
    }
}

}  // namespace
