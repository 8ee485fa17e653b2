// The parser and the writer keep scratch memory per thread: parses and writes on several
// threads at once stay independent (run under ThreadSanitizer with the other thread suites).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/data/Json.h"

using namespace VelaJson;

TEST(JsonThreads, ParseAndWriteOnSeveralThreadsAtOnce) {
    // Texts of every path: escapes, numbers of both forms, nesting, a failed member.
    std::vector<std::string> texts;
    for (int i = 0; i < 50; ++i)
        texts.push_back("{\"id\":" + std::to_string(i) + ",\"s\":\"a\\n\\u00e9 " + std::string(i, 'x') +
                        "\",\"f\":" + std::to_string(i) + ".5,\"l\":[1,{\"k\" 2},[true]]}");
    std::vector<std::string> expected;
    for (const auto& t : texts) expected.push_back(Json::ToJson(Json::ToObject(t)) + Json::Serialize(Json::Deserialize(t)));

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (size_t i = 0; i < texts.size(); ++i) {
                    const size_t k = (i + static_cast<size_t>(t) * 7) % texts.size();
                    auto tree = Json::ToObject(texts[k]);
                    std::string got = (tree ? Json::ToJson(tree) : "<null>") + Json::Serialize(Json::Deserialize(texts[k]));
                    if (got != expected[k]) ++mismatches;
                }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}
