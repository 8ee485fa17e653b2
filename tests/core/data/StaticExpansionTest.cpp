/*
 * Pins down exact results of the general helpers: byte layouts, compression, text and number
 * formatting, digests, colours, local dates, file reading and type conversion. The expected values
 * are mostly literals, so a change of layout, rounding or error type shows at once. Two pieces of
 * process-wide state are touched, the time zone and the decompression limit, and both are put back
 * so that later tests see the former setting.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "TestTypes.h"
#include "core/data/StaticExpansion.h"
#include "core/text/Utf8.h"

using Bytes = std::vector<uint8_t>;
using SE = StaticExpansion;

namespace {
// Sets the process time zone for the test's duration.
class ZoneScope {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may stop being valid once the environment changes. tzset then makes the C library read the
    // new zone.
    explicit ZoneScope(const char* tz) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // A variable that was not set is removed again, not set to empty text, since the two can mean
    // different zones.
    ~ZoneScope() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Tells "was not set" apart from "was set to empty text", which old_ alone cannot do.
    bool hadOld_ = false;
    std::string old_;
};

// Builds a local wall-clock time directly from its parts, with no zone conversion, so expected
// values do not depend on the functions being tested.
SE::DateTime At(int y, unsigned m, unsigned d, int h, int min, int s = 0) {
    using namespace std::chrono;
    return SE::DateTime{local_days{year{y} / month{m} / day{d}}} + hours{h} + minutes{min} + seconds{s};
}
}  // namespace

TEST(StaticExpansion, CodecLayouts) {
    EXPECT_EQ(SE::encode(int32_t{5}), (Bytes{5, 0, 0, 0}));
    // Text is prefixed with a 16-bit length, low byte first. It counts bytes, not characters: the
    // single two-byte character in the next check also gives 2.
    EXPECT_EQ(SE::encode(std::string("ab")), (Bytes{2, 0, 'a', 'b'}));
    EXPECT_EQ(SE::encode(std::string("\xC3\xA9")), (Bytes{2, 0, 0xC3, 0xA9}));
    EXPECT_EQ(SE::encode(true), (Bytes{1}));
    EXPECT_EQ(SE::encode(int8_t{-1}), (Bytes{0xFF}));
    // A type without a codec gives empty output and no error; enumerations and lists of integers
    // are such types.
    EXPECT_TRUE(SE::encode(coretest::Color::Red).empty());
    EXPECT_TRUE(SE::encode(std::vector<int32_t>{1}).empty());
    std::vector<engine::Vector3> two{{1, 2, 3}, {4, 5, 6}};
    Bytes vb = SE::encode(two);
    // One count byte plus two vectors of three 4-byte floats: 1 + 2 * 12 = 25.
    EXPECT_EQ(vb.size(), 25u);
    EXPECT_EQ(vb[0], 2);
    // 65535 is the largest length that the 16-bit prefix can hold, so 65536 is the first that must
    // be refused.
    EXPECT_THROW(SE::encode(std::string(65536, 'x')), std::overflow_error);
    EXPECT_THROW(SE::encode(Bytes(65536)), std::overflow_error);

    int32_t i = 0;
    EXPECT_EQ(SE::decode(Bytes{5, 0, 0, 0}, 0, i), 4);
    EXPECT_EQ(i, 5);
    std::string s;
    // The result is the offset after the value, ready for the next decode: start 1, plus 2 for the
    // length, plus 2 for the text, gives 5.
    EXPECT_EQ(SE::decode(Bytes{9, 2, 0, 'a', 'b'}, 1, s), 5);
    EXPECT_EQ(s, "ab");
    std::vector<engine::Vector3> back;
    EXPECT_EQ(SE::decode(vb, 0, back), 25);
    EXPECT_EQ(back[1], engine::Vector3(4, 5, 6));
    Bytes v4 = SE::encode(engine::Vector4(1, 2, 3, 4));
    ASSERT_EQ(v4.size(), 16u);
    float third;
    // The third component starts at byte 8, after two 4-byte floats; memcpy reads it without any
    // alignment demand.
    std::memcpy(&third, v4.data() + 8, 4);
    EXPECT_EQ(third, 3.0f);
    engine::Vector2 v2;
    EXPECT_EQ(SE::decode(SE::encode(engine::Vector2(5, 6)), 0, v2), 8);
    EXPECT_EQ(v2, engine::Vector2(5, 6));
    EXPECT_THROW(SE::decode(Bytes{5, 0, 0}, 0, i), std::out_of_range);
    // The count byte announces three vectors, 36 bytes, but two bytes follow.
    EXPECT_THROW(SE::decode(Bytes{3, 0, 0}, 0, back), std::out_of_range);
    EXPECT_THROW(SE::decode(Bytes{9, 0, 'a'}, 0, s), std::out_of_range);
}

TEST(StaticExpansion, CompressRoundTripAndFaults) {
    for (std::string text : {std::string(), std::string("hello \xE4\xB8\xAD"), std::string(100000, 'z')})
        EXPECT_EQ(SE::DecompressText(SE::CompressText(text)), text);
    EXPECT_THROW(SE::DecompressText("not base64!"), std::invalid_argument);
    EXPECT_THROW(SE::DecompressText("aGVsbG8="), std::invalid_argument);  // "hello": not gzip
    std::string full = SE::CompressText(std::string(5000, 'a'));
    size_t before = SE::MaxDecompressedBytes();
    // Below the 5000 bytes that the text expands to, so the limit must stop it. The limit is
    // shared by the whole process and is therefore restored right after.
    SE::SetMaxDecompressedBytes(4096);
    EXPECT_THROW(SE::DecompressText(full), std::length_error);
    SE::SetMaxDecompressedBytes(before);
    std::string cut = SE::CompressText(std::string(5000, 'q') + "tail");
    // Half the text, rounded down to a multiple of four: 60 characters would give 28. The cut is
    // then still valid base64, and the failure must come from the incomplete gzip data.
    cut = cut.substr(0, cut.size() / 2 / 4 * 4);
    EXPECT_THROW(SE::DecompressText(cut), std::invalid_argument);
}

TEST(StaticExpansion, TextTests) {
    // An ASCII letter counts one and the Chinese character two; the question mark below also
    // counts two.
    EXPECT_EQ(SE::ChineseLength("a\xE4\xB8\xAD"), 3);
    EXPECT_EQ(SE::ChineseLength("?"), 2);
    EXPECT_EQ(SE::ChineseLength(""), 0);
    struct Case {
        const char* text;
        bool bundle;
    } bundles[] = {{"x.asset", true},    {"a.OBJECT", true},   {"xasset", true},     {"asset", false},
                   {"a.asset.bak", false}, {"a.asset\n", false}, {"ui/main.bundle", true}};
    // Case does not matter and no dot is needed, but at least one character must precede the
    // suffix, which must end the text: a trailing newline is enough to fail.
    for (const Case& c : bundles) EXPECT_EQ(SE::IsAssetBundle(c.text), c.bundle) << c.text;
    EXPECT_TRUE(SE::isURL("see FTP://host"));
    EXPECT_FALSE(SE::isURL("ftp:/x"));
    EXPECT_EQ(SE::ToMoney(0), "0");
    EXPECT_EQ(SE::ToMoney(999), "999");
    EXPECT_EQ(SE::ToMoney(-1234), "-1,234");
    EXPECT_EQ(SE::ToMoney(1234567), "1,234,567");
    // This value has no positive 32-bit counterpart, so negating it in the same type before
    // grouping the digits would overflow.
    EXPECT_EQ(SE::ToMoney(INT32_MIN), "-2,147,483,648");
    // Converted digit by digit, not as a spoken number with place words.
    EXPECT_EQ(SE::ToSuperNum(2024), "二零二四");
    EXPECT_EQ(SE::ToSuperNum(0), "零");
    EXPECT_THROW(SE::ToSuperNum(-1), std::invalid_argument);
    std::string r = SE::RandomChineseCharacters(5);
    EXPECT_EQ(VelaUtils::Utf8::Utf16Length(r), 5u);
    EXPECT_EQ(SE::RandomChineseCharacters(-2), "");
    // The byte 0xFF cannot occur in UTF-8 and turns into the replacement character U+FFFD.
    EXPECT_EQ(SE::Byte2String({'a', 0xFF}), "a\xEF\xBF\xBD");
    // Low byte first, the pairs are U+0061 and U+4E2D.
    EXPECT_EQ(SE::Byte2String({'a', 0, 0x2D, 0x4E}, TextEncoding::UTF16LE), "a\xE4\xB8\xAD");
    EXPECT_EQ(SE::ToByte(-1), 255);
    EXPECT_EQ(SE::ToSByte(255), -1);
}

TEST(StaticExpansion, DigestsAndIds) {
    EXPECT_EQ(SE::MD5("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    uint64_t expected;
    std::memcpy(&expected, "90-01-50", 8);
    // The number is the first eight characters of the dashed digest text, copied as raw bytes, so
    // it is not the digest's binary value. Its numeric value depends on the machine's byte order,
    // which is why the expected value is built by the same copy.
    EXPECT_EQ(SE::StringToUInt64("abc"), expected);
    std::set<int32_t> ids;
    for (int i = 0; i < 100000; ++i) {
        int32_t id = SE::UniqueID();
        EXPECT_NE(id, 0);
        ids.insert(id);
    }
    // The set drops duplicates, so a full count proves that no identifier was repeated.
    EXPECT_EQ(ids.size(), 100000u);
}

TEST(StaticExpansion, Colours) {
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex. Components outside 0 to 1 are
    // clamped, as 1.5 and -1 show below.
    EXPECT_EQ(SE::ToRGB({1, 0.5f, 0, 1}, false), "FF8000");
    EXPECT_EQ(SE::ToRGB({1, 0.5f, 0, 1}, true), "#FF8000");
    EXPECT_EQ(SE::ToRGBA({1, 1, 1, 0}, false), "FFFFFF00");
    EXPECT_EQ(SE::ToRGB({1.5f, -1, 0, 1}, false), "FF0000");
    struct Case {
        float factor, want;
    } cases[] = {{0.5f, 191 / 255.0f}, {-0.5f, 64 / 255.0f}, {2, 1}, {-3, 0}};
    // A positive factor moves towards white: 127.5 + 0.5 * 127.5 = 191.25, giving 191. A negative
    // one scales towards black: 127.5 * 0.5 = 63.75, giving 64. Factors beyond 1 or -1 end at
    // white or black, and alpha stays as it was.
    for (const Case& c : cases) {
        engine::Color out = SE::ChangeColorBrightness({0.5f, 0.5f, 0.5f, 1}, c.factor);
        EXPECT_FLOAT_EQ(out.r, c.want) << c.factor;
        EXPECT_FLOAT_EQ(out.b, c.want) << c.factor;
        EXPECT_FLOAT_EQ(out.a, 1) << c.factor;
    }
}

TEST(StaticExpansion, DatesUseTheOffsetAtTheDate) {
    {
        // POSIX zone strings count hours west of Greenwich, so -8 means eight hours ahead of UTC.
        ZoneScope zone("CST-8");
        EXPECT_EQ(SE::Utc2DateTime(0), At(1970, 1, 1, 8, 0));
        EXPECT_DOUBLE_EQ(SE::ToUtc(At(1970, 1, 1, 8, 0)), 0);
        EXPECT_DOUBLE_EQ(SE::ToUtc(SE::Utc2Date(1.25)), 1.25);
    }
    {
        // US Eastern: UTC-5 in winter (also at the epoch), UTC-4 in summer.
        ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
        // Noon plus the summer offset of four hours. Applying the winter offset, which also holds
        // at the epoch, would be an hour off.
        EXPECT_DOUBLE_EQ(SE::ToUtc(At(2024, 7, 1, 12, 0)), 1719849600.0);  // 16:00 UTC
        EXPECT_EQ(SE::Utc2DateTime(1719849600), At(2024, 7, 1, 12, 0));
        EXPECT_DOUBLE_EQ(SE::ToUtc(At(2024, 1, 1, 12, 0)), 1704128400.0);  // 17:00 UTC
    }
}

TEST(StaticExpansion, TimeToNow) {
    ZoneScope zone("UTC0");
    const int32_t base = 1700000000;
    SE::DateTime t0 = SE::Utc2DateTime(base);
    using namespace std::chrono;
    struct Case {
        SE::DateTime server;
        const char* want;
    } cases[] = {
        {t0 + hours(23) + minutes(59), "23小时前"}, {t0 + hours(24), "1天前"}, {t0 + hours(30), "1天前"},
        {t0 + minutes(30), "0小时前"},               {t0 - hours(3), "-3小时前"},
    };
    // The difference is server time minus base, cut to whole units: 23:59 gives 23 hours, 30 hours
    // give 1 day, and a server time before the base gives a negative count.
    for (const Case& c : cases) EXPECT_EQ(SE::TimeToNow(c.server, base), c.want);
}

TEST(StaticExpansion, Files) {
    // The process id keeps test processes running at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("nox_se_" + std::to_string(::getpid()) + ".txt");
    { std::ofstream(path, std::ios::binary) << "line\xE4\xB8\xAD"; }
    EXPECT_EQ(SE::ReadFileString(path.string()), "line\xE4\xB8\xAD");
    std::istringstream stream = SE::ReadFileStream(path.string());
    std::string first;
    stream >> first;
    EXPECT_EQ(first, "line\xE4\xB8\xAD");
    std::filesystem::remove(path);
    // Written out instead of using EXPECT_THROW because the message is checked too; the library
    // may add its own text to it, hence the search.
    try {
        SE::ReadFileString(path.string());
        FAIL();
    } catch (const std::ios_base::failure& e) {
        EXPECT_NE(std::string(e.what()).find("This is not a file format string !"), std::string::npos);
    }
}

TEST(StaticExpansion, JsonShortcutsAndChangeType) {
    EXPECT_FALSE(SE::JsonDeserialize(""));
    EXPECT_TRUE(SE::JsonDeserialize("[1]"));
    EXPECT_FALSE(SE::JsonDataDeserialize<coretest::Sample>(""));
    EXPECT_EQ(SE::JsonDataDeserialize<coretest::Sample>(R"({"a":4})")->a, 4);
    // A null pointer gives empty text, not the JSON word null.
    EXPECT_EQ(SE::JsonSerialize(std::shared_ptr<coretest::Node>()), "");
    EXPECT_EQ(SE::JsonSerialize(std::vector<int32_t>{1, 2}), "[1,2]");

    EXPECT_EQ(SE::ChangeType<int32_t>(engine::Variant("12")), 12);
    EXPECT_EQ(SE::ChangeType<int32_t>(engine::Variant(2.5)), 2);
    EXPECT_EQ(SE::ChangeType<std::string>(engine::Variant(1.5)), "1.5");
    EXPECT_EQ(SE::ChangeType<std::string>(engine::Variant(true)), "True");
    EXPECT_EQ(SE::ChangeType<bool>(engine::Variant("False")), false);
    EXPECT_DOUBLE_EQ(*SE::ChangeType<double>(engine::Variant("0.25")), 0.25);
    // An empty variant gives no value, while text that is not a number throws.
    EXPECT_FALSE(SE::ChangeType<int32_t>(engine::Variant()));
    EXPECT_THROW(SE::ChangeType<int32_t>(engine::Variant("x")), std::invalid_argument);
    // 300 does not fit 8 bits and must be refused, unlike ToByte, which wraps.
    EXPECT_THROW(SE::ChangeType<uint8_t>(engine::Variant(300)), std::out_of_range);
}

TEST(StaticExpansion, EnumDescriptions) {
    coretest::RegisterTestTypes();
    // The two enumerations are matched by member name, since their values differ (Red is 1 in one
    // and 10 in the other). The descriptions come from Color, and Green, which has none, falls
    // back to its name.
    auto map = SE::EnumToDescript<coretest::Colour>(VelaUtils::TypeOf<coretest::Color>());
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[coretest::Colour::Red], "red");
    EXPECT_EQ(map[coretest::Colour::Green], "Green");
    EXPECT_EQ(map[coretest::Colour::Blue], "blue");
    EXPECT_THROW(SE::EnumToDescript<int>(VelaUtils::TypeOf<coretest::Color>()), std::invalid_argument);
    EXPECT_THROW(SE::EnumToDescript<coretest::Colour>(VelaUtils::TypeOf<int32_t>()), std::invalid_argument);
    // One and Uno share the value 1, so they cannot both be keys of the map.
    EXPECT_THROW(SE::EnumToDescript<coretest::Twins>(VelaUtils::TypeOf<coretest::Twins>()), std::invalid_argument);
}
