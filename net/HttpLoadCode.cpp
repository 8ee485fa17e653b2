/*
 * Maps each download code to its enumerator's spelling, for logs and messages. The results are
 * string literals, so a caller may keep the pointer and must not free it.
 */
#include "net/HttpLoadCode.h"

namespace VelaNet {

const char* HttpLoadCodeName(HttpLoadCode code) {
    switch (code) {
    case HttpLoadCode::eOK: return "eOK";
    case HttpLoadCode::eNull: return "eNull";
    case HttpLoadCode::eHttpProcessing: return "eHttpProcessing";
    case HttpLoadCode::eFinish: return "eFinish";
    case HttpLoadCode::eDownloadOK: return "eDownloadOK";
    case HttpLoadCode::eFileExists: return "eFileExists";
    case HttpLoadCode::eUnreachable: return "eUnreachable";
    case HttpLoadCode::eError: return "eError";
    case HttpLoadCode::eAborted: return "eAborted";
    case HttpLoadCode::eConnectionTimedOut: return "eConnectionTimedOut";
    case HttpLoadCode::eTimedOut: return "eTimedOut";
    case HttpLoadCode::eDontSupportResume: return "eDontSupportResume";
    case HttpLoadCode::eFileLengthError: return "eFileLengthError";
    case HttpLoadCode::eCRCError: return "eCRCError";
    case HttpLoadCode::eUncompressError: return "eUncompressError";
    }
    // Reached only by a value outside the enumerators, such as 15 cast to the type.
    return "?";
}

}  // namespace VelaNet
