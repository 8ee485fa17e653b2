// The engine's JSON on the nlohmann library: parse failures become messages (never exceptions),
// nesting is bounded, member reads fall back, member order follows the text, and scene loads
// and stored settings fail cleanly on bad text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonParseTest, MalformedTextFailsWithAMessage) {
    const std::vector<std::string> bad = {
        "",           "{",          "[1,]",        R"({"a" 1})",      R"({"a":1,})", "tru",
        R"("open)",   "[1] [2]",    "01",          R"({"a":1}})",     "[1 2]",       R"({'a':1})",
        "\"\xff\"",   "\"\xc0\xaf\"", "NaN",       "[\"\\x\"]",
    };
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(json::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;  // the library's tag is cut
    }
    std::string error;
    ASSERT_FALSE(json::Parse("[1,\n  }", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(JsonParseTest, NestingIsBoundedAtTheLimit) {
    // kMaxDepth containers deep holds a value at depth kMaxDepth: accepted; one more is not.
    struct Case {
        std::string text;
        bool ok;
    };
    const int max = json::kMaxDepth;
    const std::vector<Case> cases = {
        {Nested(max + 1, "[", "", "]"), true},        // innermost empty array at depth max
        {Nested(max + 2, "[", "", "]"), false},
        {Nested(max, "[", "1", "]"), true},           // the number at depth max
        {Nested(max + 1, "[", "1", "]"), false},
        {Nested(max, "{\"k\":", "true", "}"), true},
        {Nested(max + 1, "{\"k\":", "true", "}"), false},
        {Nested(100000, "[", "", "]"), false},        // far too deep: still a message, no stack overflow
    };
    for (const Case& c : cases) {
        std::string error;
        auto value = json::Parse(c.text, &error);
        EXPECT_EQ(value.has_value(), c.ok) << c.text.size() << " " << error;
        if (!c.ok) {
            EXPECT_NE(error.find("nesting deeper than 256 levels"), std::string::npos) << error;
        }
    }
}

TEST(JsonParseTest, MembersKeepTheOrderOfTheTextAndALaterDuplicateReplacesInPlace) {
    auto value = json::Parse(R"({"zeta":1,"alpha":{"y":2,"b":3},"mid":[1,"two"],"zeta":4})");
    ASSERT_TRUE(value);
    std::vector<std::string> keys;
    for (const auto& [key, member] : value->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(json::ReadInt(*value, "zeta", 0), 4);
    EXPECT_EQ(value->dump(), R"({"zeta":4,"alpha":{"y":2,"b":3},"mid":[1,"two"]})");
}

TEST(JsonReadTest, MemberReadsFallBackOnMissingOrOtherTypes) {
    auto value = json::Parse(R"({"int":7,"float":2.7,"neg":-2.7,"big":1e300,"text":"hi","flag":true,
                                 "null":null,"list":[1,2],"obj":{"int":1},"escaped":"\u00e9\ud83d\ude00"})");
    ASSERT_TRUE(value);
    const json::Value& v = *value;
    EXPECT_EQ(json::ReadInt(v, "int", -1), 7);
    EXPECT_EQ(json::ReadInt(v, "float", -1), 2);
    EXPECT_EQ(json::ReadInt(v, "neg", -1), -2);
    EXPECT_EQ(json::ReadInt(v, "big", -1), -1);  // no integer form
    EXPECT_EQ(json::ReadInt(v, "text", -1), -1);
    EXPECT_EQ(json::ReadInt(v, "flag", -1), -1);
    EXPECT_EQ(json::ReadInt(v, "missing", -1), -1);
    EXPECT_FLOAT_EQ(json::ReadFloat(v, "int", -1), 7.0f);
    EXPECT_FLOAT_EQ(json::ReadFloat(v, "float", -1), 2.7f);
    EXPECT_FLOAT_EQ(json::ReadFloat(v, "null", -1), -1.0f);
    EXPECT_FLOAT_EQ(json::ReadFloat(v, "list", -1), -1.0f);
    EXPECT_EQ(json::ReadString(v, "text", "x"), "hi");
    EXPECT_EQ(json::ReadString(v, "int", "x"), "x");
    EXPECT_EQ(json::ReadString(v, "escaped", "x"), "\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_TRUE(json::ReadBool(v, "flag", false));
    EXPECT_FALSE(json::ReadBool(v, "int", false));  // a number is not a flag
    EXPECT_TRUE(json::ReadBool(v, "missing", true));
    // Reads through a value that is not an object fall back too.
    EXPECT_EQ(json::ReadInt(json::Member(v, "list"), "int", -1), -1);
    EXPECT_EQ(json::ReadInt(json::Member(v, "obj"), "int", -1), 1);
    EXPECT_TRUE(json::Member(v, "missing").is_null());
    EXPECT_TRUE(json::Member(json::Member(v, "missing"), "deeper").is_null());
    EXPECT_EQ(json::Items(v, "list").size(), 2u);
    EXPECT_TRUE(json::Items(v, "obj").empty());  // an object is not a list of items
    EXPECT_TRUE(json::Items(v, "missing").empty());
}

TEST(JsonReadTest, VectorFieldsNeedThreeNumbers) {
    struct Case {
        const char* text;
        Vector3 expected;
    };
    const Vector3 fallback(9, 9, 9);
    const std::vector<Case> cases = {
        {R"({"v":[1,2.5,-3]})", {1, 2.5f, -3}}, {R"({"v":[1,2]})", fallback},   {R"({"v":[1,2,3,4]})", fallback},
        {R"({"v":[1,"2",3]})", fallback},       {R"({"v":{"x":1}})", fallback}, {R"({"v":null})", fallback},
        {R"({})", fallback},
    };
    for (const Case& c : cases) {
        auto value = json::Parse(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(ReadVector3(json::Member(*value, "v"), fallback), c.expected) << c.text;
    }
}

// Records the names of its fields in the order it sees them.
struct FieldOrder : Component {
    std::vector<std::string> names;
    void OnDeserialize(const json::Value& fields) override {
        for (const auto& [key, value] : fields.items()) names.push_back(key);
    }
};

using JsonSceneTest = noxtest::EngineTest;

TEST_F(JsonSceneTest, ComponentsSeeTheirFieldsInTheOrderOfTheDescription) {
    ComponentRegistry::Register<FieldOrder>("FieldOrder");
    SceneManager::RegisterScene("s", R"({"objects":[{"name":"O","components":[
        {"type":"FieldOrder","zz":1,"aa":2,"mm":3}]}]})");
    SceneManager::LoadScene("s");
    Frames(1);
    GameObject* o = GameObject::Find("O");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetComponent<FieldOrder>()->names, (std::vector<std::string>{"type", "zz", "aa", "mm"}));
}

TEST_F(JsonSceneTest, MalformedOrOverDeepDescriptionsFailTheLoadWithALoggedError) {
    SceneManager::RegisterScene("good", R"({"objects":[{"name":"Kept"}]})");
    SceneManager::LoadScene("good");
    Frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "good");
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"objects":[{"name":"A")", "syntax error"},
        {"garbage", "not json at all", "syntax error"},
        {"deep", R"({"objects":[{"name":"B","components":[{"type":"X","f":)" + Nested(300, "[", "", "]") + "}]}]}",
         "nesting deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        log.clear();
        SceneManager::RegisterScene(c.name, c.text);
        auto op = SceneManager::LoadSceneAsync(c.name);
        Frames(1);
        EXPECT_TRUE(op->isDone()) << c.name;
        EXPECT_EQ(CountLog(LogType::Error), 1) << c.name;
        EXPECT_TRUE(HasLog(LogType::Error, "Scene '" + c.name + "' description is not valid JSON")) << c.name;
        EXPECT_TRUE(HasLog(LogType::Error, c.message)) << c.name;
        // The failed load changed nothing.
        EXPECT_EQ(SceneManager::activeSceneName(), "good") << c.name;
        EXPECT_NE(GameObject::Find("Kept"), nullptr) << c.name;
    }
}

TEST_F(JsonSceneTest, SceneFilesAreReadFromTheScenesFolder) {
    std::ofstream(root / "package" / "Scenes" / "broken.json") << R"({"objects":[)";
    SceneManager::LoadScene("broken");
    Frames(1);
    EXPECT_TRUE(HasLog(LogType::Error, "Scene 'broken' description is not valid JSON"));
    log.clear();
    SceneManager::LoadScene("absent");
    EXPECT_TRUE(HasLog(LogType::Error, "Scene 'absent' couldn't be loaded"));
}

using StoredSettingsTest = noxtest::EngineTest;

TEST_F(StoredSettingsTest, UnreadableFileStartsEmptyWithAnError) {
    const std::string path = (root / "prefs.json").string();
    for (const std::string& text : {std::string("{\"a\":{\"i\":1}"), std::string("[1,2]"), Nested(400, "[", "", "]")}) {
        std::ofstream(path, std::ios::trunc) << text;
        log.clear();
        PlayerPrefsStore store(path);
        EXPECT_FALSE(store.Load());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(HasLog(LogType::Error, "stored settings unreadable")) << text;
    }
}

TEST_F(StoredSettingsTest, ValuesRoundTripAndTextThatIsNotUtf8IsKeptWithReplacements) {
    const std::string path = (root / "prefs.json").string();
    {
        PlayerPrefsStore store(path);
        store.SetInt("level", -7);
        store.SetFloat("volume", 0.1f);
        store.SetString("name", "caf\xc3\xa9 \"q\"\n");
        store.SetString("bad", "a\xff" "b");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(HasLog(LogType::Warning, "not UTF-8"));
    PlayerPrefsStore store(path);
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("level"), -7);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "caf\xc3\xa9 \"q\"\n");
    EXPECT_EQ(store.GetString("bad"), "a\xef\xbf\xbd" "b");
    // A value of the wrong kind reads as the fallback.
    EXPECT_EQ(store.GetInt("name", 5), 5);
}

}  // namespace
