#pragma once
// Result and state codes of the resumable downloads, their progress phases and constants; the
// same values in both copies (VelaNet and VelaCommon::HTTP).
#include <cstdint>

namespace VelaNet {

enum class HttpLoadCode : int32_t {
    eOK = 0,
    eNull = 1,
    eHttpProcessing = 2,
    eFinish = 3,
    eDownloadOK = 4,  // the body is in the temporary file; the checks follow
    eFileExists = 5,  // the temporary file already had the expected length; nothing was sent
    eUnreachable = 6,
    eError = 7,
    eAborted = 8,
    eConnectionTimedOut = 9,
    eTimedOut = 10,  // also a transfer below the low-speed limit for its whole window
    eDontSupportResume = 11,
    eFileLengthError = 12,
    eCRCError = 13,
    eUncompressError = 14,
};

const char* HttpLoadCodeName(HttpLoadCode code);

// The tip code of a progress report: which phase the fraction belongs to.
struct HttpTipsCode {
    static constexpr int32_t Download = 20000;
    static constexpr int32_t UnZip = 20001;
};

// The phase code every progress report carries.
inline constexpr int32_t kProgressPhase = static_cast<int32_t>(HttpLoadCode::eHttpProcessing);
// Appended to the target path: the file the body is written to until it is checked.
inline constexpr const char* TMP_FILE_EX = ".tmp";
// Fragment size of the streamed downloads (large and with-URL), in bytes.
inline constexpr int32_t STREAM_FRAGMENT = 0x40000;

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using HttpLoadCode = VelaNet::HttpLoadCode;
using HttpTipsCode = VelaNet::HttpTipsCode;
}  // namespace VelaCommon::HTTP
