// The archive is built in a libzip buffer source kept alive past zip_close, then copied out:
// the writer never touches a file until the whole bundle has been made, so a failed build
// leaves no half-written bundle behind.
#include "platform/engine/assets/AssetBundleBuilder.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/base/AsciiCase.h"
#include "platform/engine/assets/AssetBundleIndex.h"

namespace engine {
namespace {
// 1980-01-01 12:00 local: the earliest time a zip entry stores, for reproducible output.
constexpr time_t kFixedTime = 315576000;

// Gives back one reference, not necessarily the buffer itself: libzip counts references to a
// source and frees it with the last one.
struct SourceDeleter {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
}  // namespace

// The name is stored lower-cased, and the duplicate check compares the lowered forms, so
// "UI/Menu.json" is refused after "ui/menu.json". A refused asset leaves the list as it was.
bool AssetBundleBuilder::Add(const std::string& assetName, AssetType type, std::vector<uint8_t> bytes, std::string& error) {
    std::string why;
    if (!AssetBundleIndex::IsSafeName(assetName, why)) {
        error = "asset name \"" + assetName + "\" " + why;
        return false;
    }
    std::string lowered = base::AsciiLowered(assetName);
    for (const Asset& a : assets_)
        if (a.name == lowered) {
            error = "asset name \"" + lowered + "\" is added twice";
            return false;
        }
    assets_.push_back({std::move(lowered), type, std::move(bytes)});
    return true;
}

std::optional<std::vector<uint8_t>> AssetBundleBuilder::Build(std::string& error) const {
    AssetBundleIndex index;
    index.name = name_;
    index.dependencies = dependencies_;
    // "ui/menu.json" is stored as the entry "assets/ui/menu.json", which keeps assets apart from
    // the index entry. index.assets gets the same order as assets_, and the loop that adds the
    // entries relies on that.
    for (const Asset& a : assets_) index.assets.push_back({a.name, a.type, "assets/" + a.name});
    const std::string indexText = index.ToJson();

    zip_error_t ze;
    zip_error_init(&ze);
    std::unique_ptr<zip_source_t, SourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &ze));
    if (!buffer) {
        error = std::string("cannot make an archive buffer: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return std::nullopt;
    }
    zip_source_keep(buffer.get());  // stays ours after zip_close
    // ZIP_TRUNCATE starts from an empty archive instead of trying to read one out of the still
    // empty buffer.
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &ze);
    if (!zip) {
        zip_source_free(buffer.get());  // drop the reference zip_open_from_source did not take
        error = std::string("cannot start an archive: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return std::nullopt;
    }
    zip_error_fini(&ze);
    // libzip does not copy the data and reads it only in zip_close, so what is passed here must
    // live until then; indexText and assets_ both do. A source belongs to the archive once
    // zip_file_add succeeds, and has to be freed here when it fails.
    auto add = [&](const std::string& entry, const void* data, size_t size) {
        zip_source_t* src = zip_source_buffer(zip, data, size, 0);
        if (!src) return false;
        const zip_int64_t at = zip_file_add(zip, entry.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (at < 0) {
            zip_source_free(src);
            return false;
        }
        return zip_file_set_mtime(zip, static_cast<zip_uint64_t>(at), kFixedTime, 0) == 0;
    };
    bool ok = add(AssetBundleIndex::kEntryName, indexText.data(), indexText.size());
    // Stops at the first entry that fails, so the message taken from the archive below is about
    // that entry.
    for (size_t i = 0; ok && i < assets_.size(); ++i) ok = add(index.assets[i].entry, assets_[i].bytes.data(), assets_[i].bytes.size());
    if (!ok) {
        error = std::string("cannot add an entry: ") + zip_strerror(zip);
        zip_discard(zip);
        return std::nullopt;
    }
    // This is where the entries are compressed and written into the buffer. On failure the archive
    // stays open, so it is discarded after its message has been copied.
    if (zip_close(zip) != 0) {
        error = std::string("cannot write the archive: ") + zip_strerror(zip);
        zip_discard(zip);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The archive's own reference went with zip_close; the one kept earlier is what still holds
    // the finished bytes.
    if (zip_source_open(buffer.get()) != 0) {
        error = "cannot read the archive back";
        return std::nullopt;
    }
    // Seeking to the end and asking for the position gives the size; the second seek goes back so
    // that the read starts at the first byte.
    zip_source_seek(buffer.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer.get());
    zip_source_seek(buffer.get(), 0, SEEK_SET);
    bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    const zip_int64_t got = bytes.empty() ? 0 : zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        error = "cannot read the archive back";
        return std::nullopt;
    }
    return bytes;
}

// Build runs to its end before the target is opened, because opening truncates: a failed build
// leaves an existing file untouched.
bool AssetBundleBuilder::WriteFile(const std::string& path, std::string& error) const {
    auto bytes = Build(error);
    if (!bytes) return false;
    std::error_code ec;
    const std::filesystem::path target(path);
    // ec is not examined, as a directory that could not be made shows up as a failed open of the
    // stream below.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Closed before the check, since the last buffered bytes are written out here and a full disk
    // may show only at this point.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
