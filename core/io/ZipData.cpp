#include "core/io/ZipData.h"

#include "core/io/FileUtils.h"

namespace VelaZip {

std::string ZipData::MarkOf(const std::string& folder) {
    std::string trimmed = !folder.empty() && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    size_t cut = trimmed.rfind('/');
    return cut == std::string::npos ? trimmed : trimmed.substr(0, cut + 1);
}

ZipData::ZipData(std::string folder, std::optional<std::vector<std::string>> filterIn)
    : path(std::move(folder)), filter(std::move(filterIn)) {
    pathMark = MarkOf(path);
    VelaUtils::FileUtils::getAllFiles(path, files, &paths, filter ? &*filter : nullptr);
}

}  // namespace VelaZip
