// Event arguments as listeners read them: numbers read back as the numbers they are whatever
// width was sent, argument lists nest, and a read of the wrong kind gives the fallback the
// caller names, never an exception.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/BaseObject.h"
#include "core/events/LoadingCmd.h"
#include "core/events/VelaEventTrigger.h"
#include "support/ServiceFixture.h"

using namespace VelaEvent;
using engine::Variant;

namespace {

class EventArgumentsTest : public coretest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        VelaEventTrigger::Initilize();
    }
};

struct ProgressRead {
    std::optional<int32_t> asInt32;
    std::optional<int64_t> asInt64;
    std::optional<float> asFloat;
    std::optional<double> asDouble;
    std::string text;
};

TEST_F(EventArgumentsTest, ProgressValuesReadBackAsNumbersThroughTheQueue) {
    BaseObject dispatcher;
    std::vector<ProgressRead> got;
    dispatcher.AddListener(LoadingCmd::Loading_Progress, [&](const TriggerEventArgs& a) {
        got.push_back({a.GetData<int32_t>(0), a.GetData<int64_t>(0), a.GetData<float>(0), a.GetData<double>(0),
                       a.GetData<std::string>(1).value_or("?")});
    });
    const std::vector<std::pair<EventData, ProgressRead>> cases{
        {EventData{int32_t{37}, std::string("int32")}, {37, 37, 37.0f, 37.0, "int32"}},
        {EventData{int32_t{-5}, std::string("negative")}, {-5, -5, -5.0f, -5.0, "negative"}},
        {EventData{0.75f, std::string("float")}, {std::nullopt, std::nullopt, 0.75f, 0.75, "float"}},
        {EventData{100.0f, std::string("whole float")}, {100, 100, 100.0f, 100.0, "whole float"}},
        {EventData{int64_t{1} << 33, std::string("wide")}, {std::nullopt, int64_t{1} << 33, 8589934592.0f, 8589934592.0, "wide"}},
    };
    for (const auto& c : cases) dispatcher.Dispatch(LoadingCmd::Loading_Progress, c.first);
    Frames(1);
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const ProgressRead& want = cases[i].second;
        SCOPED_TRACE(want.text);
        EXPECT_EQ(got[i].asInt32, want.asInt32);
        EXPECT_EQ(got[i].asInt64, want.asInt64);
        EXPECT_EQ(got[i].asFloat, want.asFloat);
        EXPECT_EQ(got[i].asDouble, want.asDouble);
        EXPECT_EQ(got[i].text, want.text);
    }
}

TEST_F(EventArgumentsTest, NestedArgumentListsArriveWhole) {
    BaseObject dispatcher;
    std::optional<TriggerEventArgs> seen;
    dispatcher.AddListener("nested", [&](const TriggerEventArgs& a) { seen = a; });
    const EventData sent{
        int32_t{1},
        EventData{std::string("role"), EventData{int64_t{9007199254740993}, 2.5, Variant()}, EventData{}},
        std::vector<uint8_t>{0, 1, 2},
    };
    dispatcher.Dispatch("nested", sent);
    Frames(1);
    ASSERT_TRUE(seen);
    ASSERT_NE(seen->Data(), nullptr);
    EXPECT_EQ(*seen->Data(), sent);

    const std::optional<EventData> level1 = seen->GetData<EventData>(1);
    ASSERT_TRUE(level1);
    ASSERT_EQ(level1->size(), 3u);
    EXPECT_EQ((*level1)[0].To<std::string>(), "role");
    const EventData& level2 = (*level1)[1].AsArray();
    ASSERT_EQ(level2.size(), 3u);
    EXPECT_EQ(level2[0].To<int64_t>(), 9007199254740993);  // 64-bit exact
    EXPECT_EQ(level2[1].To<double>(), 2.5);
    EXPECT_TRUE(level2[2].IsNil());
    EXPECT_TRUE((*level1)[2].AsArray().empty());
    EXPECT_EQ(seen->GetData<std::vector<uint8_t>>(2), (std::vector<uint8_t>{0, 1, 2}));
}

TEST(EventArgumentsReadTest, WrongKindReadsGiveTheCallersFallback) {
    const TriggerEventArgs a("e", EventData{true, int32_t{7}, 2.5, std::string("text"), std::vector<uint8_t>{1},
                                            EventData{int32_t{1}}, Variant()});
    // Index, and whether each typed read there gives a value.
    struct Row {
        int32_t index;
        bool asBool, asInt, asDouble, asText, asBytes, asList;
    };
    const std::vector<Row> rows{
        {0, true, false, false, false, false, false},  // bool
        {1, false, true, true, false, false, false},   // integer: also a number
        {2, false, false, true, false, false, false},  // 2.5: a number, no integer
        {3, false, false, false, true, false, false},  // text
        {4, false, false, false, false, true, false},  // bytes
        {5, false, false, false, false, false, true},  // list
        {6, false, false, false, false, false, false},  // nil
        {7, false, false, false, false, false, false},  // past the end
        {-1, false, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(a.GetData<bool>(r.index).has_value(), r.asBool);
        EXPECT_EQ(a.GetData<int32_t>(r.index).has_value(), r.asInt);
        EXPECT_EQ(a.GetData<double>(r.index).has_value(), r.asDouble);
        EXPECT_EQ(a.GetData<std::string>(r.index).has_value(), r.asText);
        EXPECT_EQ(a.GetData<std::vector<uint8_t>>(r.index).has_value(), r.asBytes);
        EXPECT_EQ(a.GetData<EventData>(r.index).has_value(), r.asList);
        // The fallback a caller names comes back on a miss, the value otherwise.
        if (!r.asInt) {
            EXPECT_EQ(a.GetData<int32_t>(r.index).value_or(-1), -1);
        }
        if (!r.asText) {
            EXPECT_EQ(a.GetData<std::string>(r.index).value_or("?"), "?");
        }
    }
    EXPECT_EQ(a.GetData<int32_t>(1).value_or(-1), 7);
    EXPECT_EQ(a.GetData<std::string>(3).value_or("?"), "text");
    EXPECT_FALSE(a.GetData<uint8_t>(2));  // a fraction is no byte either
    // The last argument of a kind: the integer and 2.5 are numbers, 2.5 is the last.
    EXPECT_EQ(a.GetData<double>(), 2.5);
    EXPECT_EQ(a.GetData<int32_t>(), 7);
}

TEST(TriggerEventArgsTest, GetDataEdges) {
    TriggerEventArgs none("n", std::nullopt);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(none.GetData(0), nullptr);
    EXPECT_FALSE(none.GetData<float>());

    TriggerEventArgs a("e", EventData{1.5f, engine::Variant(), std::string("x"), 2.5f});
    EXPECT_EQ(a.GetData(5), nullptr);
    EXPECT_EQ(a.GetData(-1), nullptr);
    EXPECT_FALSE(a.GetData<std::string>(1));  // null element
    EXPECT_EQ(a.GetData<std::string>(2), "x");
    EXPECT_FALSE(a.GetData<int>(0));          // 1.5 is no integer: the fallback, no exception
    EXPECT_FALSE(a.GetData<int>(2));          // text is no number
    EXPECT_EQ(a.GetData<float>(), 2.5f);      // the last number
    EXPECT_EQ(a.GetData<std::string>(), "x");  // the last text
    EXPECT_FALSE(a.GetData<bool>());          // no element holds a bool
}

}  // namespace
