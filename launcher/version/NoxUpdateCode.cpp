#include "launcher/version/NoxUpdateCode.h"

#include <utility>

namespace VelaLauncher::Version::Utils {

namespace {
using C = NoxUpdateCode;
// The codes with a message; the request states without one (Initial to Finished) and the
// offset LoadInitial are not listed.
constexpr std::pair<int32_t, const char*> kMessages[] = {
    {C::Error, "当前网络不稳定哦>_<"},
    {C::Aborted, "当前网络不稳定啊>_<"},
    {C::ConnectionTimedOut, "当前网络很不稳定吖>_<"},
    {C::TimedOut, "当前网络超级不稳定>_<"},
    {C::eUnreachable, "当前网络不稳定哦 ?_?"},
    {C::eError, "当前网络不稳定哦 ?_?!"},
    {C::eAborted, "当前网络不稳定哦 ?_?!!"},
    {C::eConnectionTimedOut, "当前网络很不稳定吖 ?_?"},
    {C::eTimedOut, "当前网络超级不稳定 ?_?"},
    {C::eDontSupportResume, "资源服务器不支持断点续传 ?_?"},
    {C::eFileLengthError, "网络不稳定，没有下载到完整文件 ?_?"},
    {C::eCRCError, "网络不稳定,下载的文件不对 ?_?"},
    {C::eUncompressError, "解压资源文件失败 ?_?"},
};
}  // namespace

std::string NoxUpdateCode::Message(int32_t code) {
    for (const auto& [key, text] : kMessages)
        if (key == code) return text;
    return std::to_string(code);
}

std::string NoxUpdateCode::GetDownloadError(int32_t code) {
    // In 64 bits: a code near the top of the range cannot overflow the sum.
    const int64_t sum = static_cast<int64_t>(code) + LoadInitial;
    if (sum > INT32_MAX || sum < INT32_MIN) return std::to_string(sum);
    return Message(static_cast<int32_t>(sum));
}

std::string NoxUpdateCode::GetHttpError(int32_t code) { return Message(code); }

}  // namespace VelaLauncher::Version::Utils
