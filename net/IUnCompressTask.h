#pragma once
// What the unzip worker asks of a download: the file to check and unpack, where to, the
// expected digest, and where its result and progress go. Handed over through the manager's
// locked wait list; the worker reads the texts and writes the progress, nothing else.
#include <string>

#include "net/HttpLoadCode.h"

namespace VelaNet {

class IUnCompressTask {
public:
    virtual ~IUnCompressTask() = default;

    // The downloaded file (the temporary path). Fixed while the task is handed over.
    virtual const std::string& ZipFileName() const = 0;
    // Where a zip is unpacked.
    virtual const std::string& DestFolder() const = 0;
    // Base64 of the expected SHA-1; empty: no check.
    virtual const std::string& ExpectedCRC() const = 0;
    // Unpack after the check (else the check is all).
    virtual bool IsZip() const = 0;
    // The worker's result. Main thread.
    virtual void OnFinishUnCompress(HttpLoadCode code) = 0;
    // Unpack progress 0..1: written by the worker, read by the main thread. Any thread.
    virtual float UnZipProgress() const = 0;
    virtual void SetUnZipProgress(float progress) = 0;
    // Reports the progress of the task being worked on. Main thread.
    virtual void OnUnZipProcess(float progress) = 0;
};

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using IUnCompressTask = VelaNet::IUnCompressTask;
}  // namespace VelaCommon::HTTP
