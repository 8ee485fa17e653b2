#pragma once
// Where an exporter's output goes and how it is written: to the source's own path with
// isOverride, else to the source path + "_bin". The bytes go to a temporary file beside the
// target first, which is then renamed over the target, so a failed write leaves the source and
// any earlier output as they were. Main thread (the exporters are authoring tools).
#include <cstdint>
#include <string>
#include <vector>

class ExportFile {
public:
    static std::string OutputPath(const std::string& source, bool isOverride);
    // Writes the bytes as the exporter's output of the source; false, with the reason logged
    // as an error under the exporter's name, when they could not be written.
    static bool Write(const std::string& exporter, const std::string& source, bool isOverride,
                      const std::vector<uint8_t>& bytes);
};
