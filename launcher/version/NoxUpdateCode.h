#pragma once
// The updater's status codes and their messages: HTTP request states offset by 10000 and the
// downloader's result codes (HttpLoadCode) offset by 20000. Stateless; any thread.
#include <cstdint>
#include <string>

namespace VelaLauncher::Version::Utils {

class NoxUpdateCode {
public:
    static constexpr int32_t Initial = 10000;
    static constexpr int32_t Queued = 10001;
    static constexpr int32_t Processing = 10002;
    static constexpr int32_t Finished = 10003;
    static constexpr int32_t Error = 10004;
    static constexpr int32_t Aborted = 10005;
    static constexpr int32_t ConnectionTimedOut = 10006;
    static constexpr int32_t TimedOut = 10007;

    static constexpr int32_t LoadInitial = 20000;  // offset of the download codes
    static constexpr int32_t eUnreachable = 20006;
    static constexpr int32_t eError = 20007;
    static constexpr int32_t eAborted = 20008;
    static constexpr int32_t eConnectionTimedOut = 20009;
    static constexpr int32_t eTimedOut = 20010;
    static constexpr int32_t eDontSupportResume = 20011;
    static constexpr int32_t eFileLengthError = 20012;
    static constexpr int32_t eCRCError = 20013;
    static constexpr int32_t eUncompressError = 20014;

    // The message of a downloader result code (looked up as code + 20000), or that sum's
    // decimal text when the table has no message for it (99 gives "20099").
    static std::string GetDownloadError(int32_t code);
    // The message of the code as given, or its decimal text.
    static std::string GetHttpError(int32_t code);

private:
    // The message of the code, or its decimal text.
    static std::string Message(int32_t code);
};

}  // namespace VelaLauncher::Version::Utils
