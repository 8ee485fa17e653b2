// nox-pack: packed script archives.
//   nox-pack pack <folder> <archive>      every file below folder, by sorted path
//   nox-pack list <archive>               path, offset and size of each entry
//   nox-pack extract <archive> <folder>   every entry written below folder
//   nox-pack --help                       this usage, on standard output
// Extraction writes only below the folder and never through a symbolic link already there
// (core/io/ExtractTarget, as the client's zip extraction): a refused entry is logged as a
// warning and counted as a failure. Exit status 0 on success, 1 on a failure (the reason on
// standard error), 2 on bad usage (what is wrong named on standard error, then the usage).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/io/ExtractTarget.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "resources/NoxFSFileWriter.h"
#include "resources/NoxFSProxy.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: nox-pack pack <folder> <archive>\n"
    "       nox-pack list <archive>\n"
    "       nox-pack extract <archive> <folder>\n"
    "       nox-pack --help\n";

// A bad command line: the reason, then the usage, on standard error.
int Usage(const std::string& reason) {
    std::cerr << "nox-pack: " << reason << "\n" << kUsage;
    return 2;
}

int Pack(const std::string& folder, const std::string& archive) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "nox-pack: no folder " << folder << "\n";
        return 1;
    }
    std::vector<std::string> files;
    try {
        VelaUtils::FileUtils::searchAllFiles(folder, files, nullptr);
    } catch (const std::exception& e) {
        std::cerr << "nox-pack: cannot list " << folder << ": " << e.what() << "\n";
        return 1;
    }
    if (fs::path(archive).has_parent_path()) fs::create_directories(fs::path(archive).parent_path(), ec);
    auto writer = NoxFS::NoxFSFileWriter::GetWriter(archive);
    if (!writer) return 1;
    // The root is given with a trailing "/" so that entry names never start with one.
    std::string root = VelaUtils::PathText::Slashes(folder);
    if (root.back() != '/') root += '/';
    bool ok = writer->WriteFiles(root, files);
    writer->Dispose();
    if (!ok) return 1;
    std::cout << "nox-pack: " << files.size() << " files into " << archive << "\n";
    return 0;
}

std::unique_ptr<VelaFile::NoxFSProxy> Open(const std::string& archive) {
    auto reader = VelaFile::NoxFSProxy::GetReader(archive);
    if (!reader) std::cerr << "nox-pack: " << archive << " is not a packed archive\n";
    return reader;
}

int List(const std::string& archive) {
    auto reader = Open(archive);
    if (!reader) return 1;
    for (const NoxFS::NoxFSFileInfo& info : reader->FileInfos())
        std::cout << info.FilePath << "\t" << info.FilePosition << "\t" << info.FileSize << "\n";
    return 0;
}

// Writes all of bytes to fd; false with errno set on a failure.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes one entry below the extraction folder; false, with the reason on standard error,
// when it is not written.
bool ExtractEntry(VelaFile::NoxFSProxy& reader, const VelaUtils::ExtractTarget& place, const NoxFS::NoxFSFileInfo& info) {
    using Result = VelaUtils::ExtractTarget::Result;
    const std::string& name = info.FilePath;
    // Entry names come from the file: one that is absolute or climbs out is not written.
    if (!engine::PackageFiles::IsSafeRelativeName(name)) {
        std::cerr << "nox-pack: entry \"" << name << "\" refused (absolute or with \"..\")\n";
        return false;
    }
    std::string target, error;
    Result result = place.PrepareFile(name, target, error);
    std::optional<std::vector<uint8_t>> bytes;
    if (result == Result::Ready) {
        bytes = reader.ReadBytes(info);
        if (!bytes) {
            std::cerr << "nox-pack: cannot read entry \"" << name << "\"\n";
            return false;
        }
    }
    int fd = -1;
    if (result == Result::Ready) result = place.OpenFile(name, target, fd, error);
    if (result == Result::Ready) {
        bool written = WriteAll(fd, *bytes);
        if (!written) error = "cannot write " + target + ": " + std::strerror(errno);
        if (::close(fd) != 0 && written) {
            written = false;
            error = "cannot write " + target + ": " + std::strerror(errno);
        }
        if (written) return true;
        result = Result::Failed;
    }
    if (result == Result::Failed) std::cerr << "nox-pack: " << error << "\n";
    else std::cerr << "nox-pack: entry \"" << name << "\" refused (not safe to write; see the logged warning)\n";
    return false;
}

int Extract(const std::string& archive, const std::string& folder) {
    auto reader = Open(archive);
    if (!reader) return 1;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "nox-pack: cannot create folder " << folder << "\n";
        return 1;
    }
    const VelaUtils::ExtractTarget place(folder, "archive entry");
    size_t refused = 0;
    for (const NoxFS::NoxFSFileInfo& info : reader->FileInfos()) refused += !ExtractEntry(*reader, place, info);
    if (refused == 0) return 0;
    std::cerr << "nox-pack: " << refused << " of " << reader->FileInfos().size() << " entries not extracted\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }
    for (const std::string& a : args)
        if (a.size() > 1 && a[0] == '-') return Usage("unknown option \"" + a + "\"");
    if (args.empty()) return Usage("no command given");
    const std::string& command = args[0];
    if (command == "pack") return args.size() == 3 ? Pack(args[1], args[2]) : Usage("pack needs <folder> <archive>");
    if (command == "list") return args.size() == 2 ? List(args[1]) : Usage("list needs <archive>");
    if (command == "extract")
        return args.size() == 3 ? Extract(args[1], args[2]) : Usage("extract needs <archive> <folder>");
    return Usage("unknown command \"" + command + "\"");
}
