/*
 * Writes an exporter's bytes to a temporary file and renames it onto the target. Each failure
 * removes the temporary file, logs the reason and returns false.
 */
#include "world/scene/ExportFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Log.h"

namespace fs = std::filesystem;

std::string ExportFile::OutputPath(const std::string& source, bool isOverride) {
    // For example, "a.json" gives "a.json_bin", or "a.json" itself with isOverride.
    return isOverride ? source : source + "_bin";
}

bool ExportFile::Write(const std::string& exporter, const std::string& source, bool isOverride,
                       const std::vector<uint8_t>& bytes) {
    const std::string target = OutputPath(source, isOverride);
    const std::string temporary = target + ".exporting";
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may reach the disk only on closing, so the stream is tested after the
        // close to catch a late write error as well.
        if (out) out.close();
        if (!out) {
            fs::remove(temporary, ec);
            engine::Debug::LogError(exporter + ": cannot write " + temporary + "; " + target + " is unchanged");
            return false;
        }
    }
    // The rename replaces the target (the source itself with isOverride, or an earlier "_bin"
    // file) in one step.
    fs::rename(temporary, target, ec);
    if (ec) {
        // The text is taken before the clean-up, because fs::remove reuses ec and would overwrite
        // the rename's error.
        const std::string reason = ec.message();
        fs::remove(temporary, ec);
        engine::Debug::LogError(exporter + ": cannot replace " + target + " (" + reason + "); it is unchanged");
        return false;
    }
    return true;
}
