// nox-export: the authoring exporters on the command line.
//   nox-export list <path> [--override]   a JSON array of rows -> configuration table file
//   nox-export obj <path> [--override]    a JSON object -> keyed object file
// The output goes to <path>_bin, or replaces <path> itself with --override (ExportList and
// ExportObj). Exit status 0 when the file was written; 1 when it was not (the reason on
// standard error); 2 on bad usage (the usage on standard error). --help prints the usage on
// standard output.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "world/scene/ExportList.h"
#include "world/scene/ExportObj.h"

namespace {

const char* const kUsage =
    "usage: nox-export list|obj <path> [--override]\n"
    "  list        <path> holds a JSON array of rows: writes the configuration table file\n"
    "              (row count, then each row's \"Id\" (or \"ID\") text and its JSON text)\n"
    "  obj         <path> holds a JSON object: writes the keyed object file\n"
    "              (member count, then each member's value as JSON text)\n"
    "  --override  replace <path> with the output (default: write <path>_bin)\n"
    "  --help      print this usage\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        std::cout << kUsage;
        return 0;
    }
    const bool isOverride = std::find(args.begin(), args.end(), "--override") != args.end();
    args.erase(std::remove(args.begin(), args.end(), "--override"), args.end());
    if (args.size() != 2 || (args[0] != "list" && args[0] != "obj") || args[1].empty() || args[1][0] == '-') {
        std::cerr << "nox-export: bad command line\n" << kUsage;
        return 2;
    }
    // The exporters report through the engine's log: its errors become this tool's message.
    engine::Debug::SetMainThread();
    engine::Debug::SetPrintEnabled(false);
    std::vector<std::string> errors;
    engine::Debug::AddListener([&errors](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) errors.push_back(e.message);
    });
    const std::string& path = args[1];
    const bool written = args[0] == "list" ? ExportList::export_(path, isOverride) : ExportObj::export_(path, isOverride);
    if (!written) {
        std::cerr << "nox-export: " << path << ": not exported";
        for (const std::string& e : errors) std::cerr << ": " << e;
        std::cerr << "\n";
        return 1;
    }
    return 0;
}
