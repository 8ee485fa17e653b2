// nox-pack: packed script archives.
//   nox-pack pack <folder> <archive>      every file below folder, by sorted path
//   nox-pack list <archive>               path, offset and size of each entry
//   nox-pack extract <archive> <folder>   every entry written below folder
// Exit status 0 on success, 1 on a failure (the reason on standard error), 2 on bad usage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "resources/NoxFSFileWriter.h"
#include "resources/NoxFSProxy.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: nox-pack pack <folder> <archive>\n"
                 "       nox-pack list <archive>\n"
                 "       nox-pack extract <archive> <folder>\n";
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

int Extract(const std::string& archive, const std::string& folder) {
    auto reader = Open(archive);
    if (!reader) return 1;
    int failures = 0;
    for (const NoxFS::NoxFSFileInfo& info : reader->FileInfos()) {
        // Entry names come from the file: one that is absolute or climbs out is not written.
        if (!engine::PackageFiles::IsSafeRelativeName(info.FilePath)) {
            std::cerr << "nox-pack: entry \"" << info.FilePath << "\" refused (absolute or with \"..\")\n";
            ++failures;
            continue;
        }
        auto bytes = reader->ReadBytes(info);
        fs::path target = fs::path(folder) / info.FilePath;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (bytes && !bytes->empty())
            out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        out.close();
        if (!bytes || !out) {
            std::cerr << "nox-pack: cannot write " << target.string() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    if (command == "pack" && args.size() == 3) return Pack(args[1], args[2]);
    if (command == "list" && args.size() == 2) return List(args[1]);
    if (command == "extract" && args.size() == 3) return Extract(args[1], args[2]);
    return Usage();
}
