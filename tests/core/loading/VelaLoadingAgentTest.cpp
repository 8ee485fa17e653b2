// The loading agent: the first registration wins, reports are forwarded as given, and with no
// listener a report goes nowhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loading/VelaLoadingAgent.h"

namespace {

struct Recorder : IVelaLoadingListener {
    void Progress(int32_t state, float progress, const std::string& tips) override {
        got.push_back(std::to_string(state) + "|" + std::to_string(progress) + "|" + tips);
    }
    std::vector<std::string> got;
};

TEST(VelaLoadingAgentTest, TheFirstListenerGetsEveryReportAndALaterOneIsIgnored) {
    VelaLoadingAgent::Release();
    VelaLoadingAgent::Progress(0, 0.5f, "nobody listens");  // nothing, no failure
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    VelaLoadingAgent::Register(first);
    VelaLoadingAgent::Register(second);
    VelaLoadingAgent::Progress(VelaLoadingAgent::STATE_CONFIG, 0.25f, "tips");
    VelaLoadingAgent::Progress(7, 2.0f, "");  // passed on unchanged, whatever the values
    EXPECT_EQ(first->got, (std::vector<std::string>{"2|0.250000|tips", "7|2.000000|"}));
    EXPECT_TRUE(second->got.empty());
    VelaLoadingAgent::Release();
    VelaLoadingAgent::Progress(0, 1.0f, "after");
    EXPECT_EQ(first->got.size(), 2u);
}

}  // namespace
