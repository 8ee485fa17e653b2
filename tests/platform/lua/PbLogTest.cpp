// The protocol-buffer library's own log lines reach the engine log (at their level) rather than
// standard error.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.pb.h>

#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/lua/ByteArray.h"

using namespace noxtest;

namespace {

using PbLogTest = LuaTest;

// A descriptor set whose file carries an option name part without its required fields: the
// library refuses to parse it and says why in its own log.
std::string SetMissingRequiredFields() {
    google::protobuf::FileDescriptorSet set;
    google::protobuf::FileDescriptorProto* file = set.add_file();
    file->set_name("broken.proto");
    file->mutable_options()->add_uninterpreted_option()->add_name();
    return set.SerializePartialAsString();
}

TEST_F(PbLogTest, TheLibrarysLogGoesToTheEngineLogNotStandardError) {
    const std::string bytes = SetMissingRequiredFields();
    LuaBind::Push(L, LuaBind::ByteArray{std::vector<uint8_t>(bytes.begin(), bytes.end())});
    lua_setglobal(L, "broken");
    testing::internal::CaptureStderr();
    const std::optional<bool> loaded = Eval<bool>("(pb.load(broken))");
    const std::optional<std::string> reason = Eval<std::string>("select(2, pb.load(broken))");
    const std::string stderrText = testing::internal::GetCapturedStderr();

    EXPECT_EQ(loaded, false);
    EXPECT_NE(reason.value_or("").find("not a descriptor set"), std::string::npos);
    EXPECT_EQ(stderrText, "");
    int libraryEntries = 0;
    for (const engine::LogEntry& e : log) {
        if (e.message.find("missing required fields") == std::string::npos) continue;
        ++libraryEntries;
        EXPECT_EQ(e.type, engine::LogType::Error);  // the library logged it as an error
        EXPECT_NE(e.message.find("pb: "), std::string::npos) << e.message;
        EXPECT_NE(e.message.find("name_part"), std::string::npos) << e.message;
    }
    EXPECT_EQ(libraryEntries, 2);  // one per load
}

}  // namespace
