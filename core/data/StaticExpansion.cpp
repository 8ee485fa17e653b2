// Conversions. Text is UTF-8 throughout; "characters" are code points unless a comment says
// otherwise. gzip and Base64 use the shared ZipClass and Base64 helpers, MD5 is the shared
// MessageDigest. Dates go through the C library's zone rules (localtime_r, mktime), so the offset
// used is the one in force at the date being converted.
#include "core/data/StaticExpansion.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "core/base/RecordIds.h"
#include "core/io/ZipClass.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "core/text/Utf8.h"
#include "platform/base/AsciiCase.h"
#include "platform/base/FileRead.h"

using VelaUtils::Utf8;

const std::string StaticExpansion::URL = "(http|ftp|https)://";

namespace {
// Atomic because one thread may change the cap while another decompresses.
std::atomic<size_t> gMaxDecompressed{size_t{256} << 20};

const char* const kSuperNum[10] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Passing the error code makes is_regular_file return false instead of throwing, so a directory or
// a failed lookup gets the same message as a missing file. Failures after that check name the
// file.
std::string ReadWholeFile(const std::string& filename) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filename, ec)) throw std::ios_base::failure("This is not a file format string !");
    base::ReadFailure why = base::ReadFailure::None;
    auto bytes = base::ReadFileText(filename, &why);
    if (!bytes) throw std::ios_base::failure((why == base::ReadFailure::Open ? "cannot open " : "cannot read ") + filename);
    return std::move(*bytes);
}

std::string Decode(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::UTF16LE ? Utf8::FromUtf16Le(bytes) : Utf8::Sanitize(bytes);
}

uint8_t ChannelByte(float v) {
    // Clamping first keeps the product within 0..255, so the cast to a byte cannot overflow: 1.7
    // gives 255 and 0.5 gives 127.5, rounded to 128.
    float c = std::clamp(v, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::nearbyint(c * 255.0f));  // halves to even
}

void Hex2(std::string& out, uint8_t b, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    out += digits[b >> 4];
    out += digits[b & 15];
}

using Micros = std::chrono::microseconds;

// Breaks UTC seconds into local calendar fields and rebuilds them as a plain clock value. micros
// is added as a duration, so 1000000, which Utc2Date can pass after rounding, carries into the
// next second.
StaticExpansion::DateTime LocalOf(int64_t secs, int64_t micros) {
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    if (!localtime_r(&t, &local)) throw std::out_of_range("date outside the calendar");
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, while chrono takes the real year and months
    // from 1.
    local_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                   static_cast<unsigned>(local.tm_mday)};
    return StaticExpansion::DateTime{day} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
           Micros{micros};
}
}  // namespace

std::string StaticExpansion::ReadFileString(const std::string& filename, TextEncoding encode) {
    return Decode(ReadWholeFile(filename), encode);
}

std::istringstream StaticExpansion::ReadFileStream(const std::string& filename) {
    return std::istringstream(ReadWholeFile(filename), std::ios::in | std::ios::binary);
}

std::unique_ptr<VelaJson::JsonData> StaticExpansion::JsonDeserialize(std::string_view json) {
    if (json.empty()) return nullptr;
    return VelaJson::Json::ToObject(json);
}

std::string StaticExpansion::CompressText(std::string_view plainText) {
    VelaZip::ZipClass::Bytes plain(plainText.begin(), plainText.end());
    VelaZip::ZipClass::Bytes gz = VelaZip::ZipClass::Compress(plain);
    return VelaUtils::Base64::Encode(gz.data(), gz.size());
}

std::string StaticExpansion::DecompressText(std::string_view compressText) {
    auto gz = VelaUtils::Base64::Decode(compressText);
    if (!gz) throw std::invalid_argument("DecompressText: not Base64");
    VelaZip::ZipClass::Bytes out;
    try {
        // The cap is read once per call, so a later change affects only later calls. Both handlers
        // are needed: length_error is a logic_error, which the runtime_error handler would not
        // catch.
        out = VelaZip::ZipClass::DeCompress(*gz, MaxDecompressedBytes());
    } catch (const std::length_error& e) {
        throw std::length_error(std::string("DecompressText: ") + e.what());
    } catch (const std::runtime_error& e) {
        throw std::invalid_argument(std::string("DecompressText: not gzip data (") + e.what() + ")");
    }
    return Utf8::Sanitize(std::string(out.begin(), out.end()));
}

void StaticExpansion::SetMaxDecompressedBytes(size_t bytes) { gMaxDecompressed = bytes; }
size_t StaticExpansion::MaxDecompressedBytes() { return gMaxDecompressed; }

int32_t StaticExpansion::UniqueID() { return RecordIds::Next(); }

int32_t StaticExpansion::ChineseLength(std::string_view str) {
    int32_t length = 0;
    size_t pos = 0;
    while (pos < str.size()) {
        // Next moves pos past the character it returns, which is what ends the loop. For "a?中" the
        // sum is 1 + 2 + 2 = 5.
        char32_t c = Utf8::Next(str, pos);
        length += (c < 0x80 && c != '?') ? 1 : 2;
    }
    return length;
}

bool StaticExpansion::IsAssetBundle(std::string_view input) {
    // The size test demands at least one byte before the word: "asset" alone is false, "xasset" is
    // true.
    for (std::string_view word : {"bundle", "object", "asset"})
        if (base::AsciiEndsWithIgnoreCase(input, word) && input.size() > word.size()) return true;
    return false;
}

bool StaticExpansion::isURL(std::string_view input) {
    const std::string lower = base::AsciiLowered(input);
    return lower.find("http://") != std::string::npos || lower.find("ftp://") != std::string::npos ||
           lower.find("https://") != std::string::npos;
}

std::string StaticExpansion::RandomChineseCharacters(int32_t strlength) {
    // Seeded once per thread, at the first call there; later calls continue the same sequence
    // without locking.
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<uint32_t> pick(0x4E00, 0x9FFE);
    std::string out;
    for (int32_t i = 0; i < strlength; ++i) Utf8::Append(out, pick(rng));
    return out;
}

std::string StaticExpansion::Byte2String(const std::vector<uint8_t>& bts, TextEncoding code) {
    return Decode(std::string_view(reinterpret_cast<const char*>(bts.data()), bts.size()), code);
}

StaticExpansion::DateTime StaticExpansion::Utc2DateTime(int32_t utc) { return LocalOf(utc, 0); }

StaticExpansion::DateTime StaticExpansion::Utc2Date(double utc) {
    // Rejects NaN, infinities and huge values before the cast, since converting a double outside
    // int64 is undefined.
    if (!std::isfinite(utc) || std::fabs(utc) > 1e15) throw std::out_of_range("Utc2Date: seconds outside the calendar");
    // floor, not truncation, keeps the fraction non-negative before 1970: -0.25 becomes second -1
    // plus 750000 microseconds.
    double whole = std::floor(utc);
    return LocalOf(static_cast<int64_t>(whole), static_cast<int64_t>(std::llround((utc - whole) * 1e6)));
}

double StaticExpansion::ToUtc(DateTime time) {
    using namespace std::chrono;
    // Rounds down to midnight, so the time of day left over is never negative, even for dates
    // before 1970.
    auto day = floor<days>(time);
    year_month_day ymd{day};
    hh_mm_ss<Micros> hms{time - day};
    std::tm local{};
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(hms.hours().count());
    local.tm_min = static_cast<int>(hms.minutes().count());
    local.tm_sec = static_cast<int>(hms.seconds().count());
    local.tm_isdst = -1;  // let the zone rules decide for this date
    std::time_t t = std::mktime(&local);
    // mktime works in whole seconds, so the microseconds are added back here as a fraction.
    return static_cast<double>(t) + static_cast<double>(hms.subseconds().count()) / 1e6;
}

// Subtracts two local clock values without converting zones, so serverTime must be in the device's
// zone, as Utc2DateTime gives it. A span of 50 hours gives "2天前", one of 5 hours 30 minutes
// "5小时前".
std::string StaticExpansion::TimeToNow(DateTime serverTime, int32_t utcTime) {
    using namespace std::chrono;
    auto span = serverTime - Utc2DateTime(utcTime);
    auto wholeDays = duration_cast<days>(span).count();  // toward zero
    if (wholeDays >= 1) return std::to_string(wholeDays) + "天前";
    auto wholeHours = duration_cast<hours>(span).count() % 24;
    return std::to_string(wholeHours) + "小时前";
}

// Alpha is left out here; ToRGBA appends it to this result. Red 1, green 0.5, blue 0 with symbol
// gives "#FF8000".
std::string StaticExpansion::ToRGB(const engine::Color& color, bool symbol) {
    std::string out = symbol ? "#" : "";
    Hex2(out, ChannelByte(color.r), true);
    Hex2(out, ChannelByte(color.g), true);
    Hex2(out, ChannelByte(color.b), true);
    return out;
}

std::string StaticExpansion::ToRGBA(const engine::Color& color, bool symbol) {
    std::string out = ToRGB(color, symbol);
    Hex2(out, ChannelByte(color.a), true);
    return out;
}

engine::Color StaticExpansion::ChangeColorBrightness(const engine::Color& color, float factor) {
    factor = std::clamp(factor, -1.0f, 1.0f);
    auto shift = [factor](float channel) {
        float c = ChannelByte(channel);
        // Works on the 0..255 scale. A channel of 200 becomes 200 * 0.5 = 100 at factor -0.5, and
        // 55 * 0.5 + 200 = 227.5, cut to 227, at factor 0.5.
        float v = factor < 0 ? c * (1 + factor) : (255 - c) * factor + c;
        float cut = std::clamp(std::trunc(v), 0.0f, 255.0f);
        return cut / 255.0f;
    };
    // The factor does not touch alpha, which is only rounded to a 1/255 step.
    return {shift(color.r), shift(color.g), shift(color.b), ChannelByte(color.a) / 255.0f};
}

std::string StaticExpansion::ToSuperNum(int32_t num) {
    // Must precede the loop: '-' minus '0' is -3, which would index before the start of the table.
    if (num < 0) throw std::invalid_argument("ToSuperNum: '-' is not a digit");
    std::string out;
    for (char d : std::to_string(num)) out += kSuperNum[d - '0'];
    return out;
}

std::string StaticExpansion::ToMoney(int32_t val) {
    if (val == 0) return "0";
    // Widened to 64 bits before negating, because the smallest int32 has no positive counterpart
    // in 32 bits.
    std::string digits = std::to_string(val < 0 ? -int64_t{val} : int64_t{val});
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in front of a digit when the digits still to write are a multiple of three.
        // For 1234567 that is at i = 1 (six left) and i = 4 (three left); testing i prevents a
        // leading comma, as in 123.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return val < 0 ? "-" + out : out;
}

// Sixteen pairs and fifteen hyphens make 47 characters. StringToUInt64 reads the start of this
// text, so changing the letter case or separator changes its values too.
std::string StaticExpansion::MD5(std::string_view str) {
    const std::optional<VelaUtils::MessageDigest::Md5Digest> digest = VelaUtils::MessageDigest::Md5(str);
    if (!digest) return std::string();  // logged by MessageDigest
    std::string out;
    for (size_t i = 0; i < digest->size(); ++i) {
        if (i) out += '-';
        Hex2(out, (*digest)[i], true);
    }
    return out;
}

uint64_t StaticExpansion::StringToUInt64(std::string_view str) {
    std::string md5 = MD5(str);
    if (md5.size() < 8) return 0;  // the digest failed (logged)
    uint64_t v;
    // Copies characters of the formatted text, not raw digest bytes: two hex digits, a hyphen, two
    // digits, a hyphen, two digits. memcpy avoids any alignment requirement on the string's
    // buffer.
    std::memcpy(&v, md5.data(), 8);
    return v;
}

void StaticExpansion::throwOverflow(const char* what, size_t count, size_t limit) {
    throw std::overflow_error(std::string("encode: ") + what + " of " + std::to_string(count) + " passes the limit of " +
                              std::to_string(limit));
}

// decode calls this before touching the buffer. The negative test comes first because the cast
// would turn such a position into a huge number, and the sum is made in 64 bits so it cannot wrap
// at the int32 limit. Ending exactly at the buffer's end is allowed: with 10 bytes, width 2 at
// position 8 passes and width 3 throws.
void StaticExpansion::checkDecode(const std::vector<uint8_t>& buffer, int32_t position, size_t width) {
    if (position < 0 || static_cast<uint64_t>(position) + width > buffer.size())
        throw std::out_of_range("decode: " + std::to_string(width) + " bytes at " + std::to_string(position) +
                                " outside " + std::to_string(buffer.size()));
}
