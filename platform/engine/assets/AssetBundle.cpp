// A loaded bundle keeps its whole byte image (read once from the file at the given offset)
// and a libzip handle opened on it read-only with the consistency check, so every entry is
// known to lie inside the image before any is read. The index is read and checked at open;
// the assets stay stored until their first load, then live in cache_ by index position.
//
// Every loaded bundle is listed in one registry (under a mutex, though loads are main-thread
// work) so that LoadedCount and the unused-asset release can reach them. Unload leaves the
// registry, frees the image and the cache, and keeps only the name.
#include "platform/engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/base/AsciiCase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/Prefab.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kJarPrefix = "jar:file://";
constexpr std::string_view kFilePrefix = "file://";
constexpr std::string_view kAssetsMark = "!/assets/";
// The largest asset entry read into memory; a larger one is refused, not allocated.
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t{256} << 20;

// The pointers are plain and own nothing, so being listed does not keep a bundle alive. That is
// why a bundle has to take itself out of the list in Unload, which the destructor also runs,
// before its memory goes.
struct Registry {
    std::mutex mutex;
    std::vector<AssetBundle*> loaded;
};
// A function-local static is built on first use, so the registry exists whenever the first bundle
// is opened, whatever the order in which other static objects are set up.
Registry& Bundles() {
    static Registry registry;
    return registry;
}

void Fail(const std::string& where, const std::string& reason) {
    Debug::LogError("Failed to load AssetBundle " + where + ": " + reason);
}

// The file a bundle path names, or nullopt with error set.
std::optional<std::string> ResolvePath(const std::string& path, std::string& error) {
    // substr clamps its length, so a path shorter than a prefix compares unequal instead of
    // reading past its end.
    std::string_view text(path);
    if (text.substr(0, kJarPrefix.size()) == kJarPrefix) {
        std::string_view rest = text.substr(kJarPrefix.size());
        const size_t mark = rest.find(kAssetsMark);
        // With "/pkg/a.apk!/assets/ui/menu" left after the prefix, the mark is found at 10, the
        // package is "/pkg/a.apk" and the name "ui/menu", which gives "/pkg/a.apk/assets/ui/menu".
        if (mark == std::string_view::npos) {
            error = "the package URL has no \"!/assets/\"";
            return std::nullopt;
        }
        std::string_view name = rest.substr(mark + kAssetsMark.size());
        std::string why;
        // The name is appended to a directory path below, so it is checked first: a ".." in it
        // could otherwise lead out of the package's assets directory. why completes the sentence
        // started in the error text.
        if (!AssetBundleIndex::IsSafeName(name, why)) {
            error = "the asset name in the package URL " + why;
            return std::nullopt;
        }
        return std::string(rest.substr(0, mark)) + "/assets/" + std::string(name);
    }
    if (text.substr(0, kFilePrefix.size()) == kFilePrefix) text.remove_prefix(kFilePrefix.size());
    if (text.empty() || text.find('\0') != std::string_view::npos) {
        error = text.empty() ? "the path is empty" : "the path holds a NUL";
        return std::nullopt;
    }
    return std::string(text);
}

// The bytes of file from offset to its end, or nullopt with error set.
std::optional<std::vector<uint8_t>> ReadFrom(const std::string& file, uint64_t offset, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        error = "cannot read its size: " + ec.message();
        return std::nullopt;
    }
    // This must come before the subtraction below: both values are unsigned, so an offset past the
    // end would wrap to a huge size. An offset equal to the size passes and gives an empty vector,
    // which Open then refuses because it holds no index entry.
    if (offset > size) {
        error = "offset " + std::to_string(offset) + " is past the end of the file (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // For a file of 300 bytes and an offset of 100 this makes room for 200 bytes, and the read
    // below must deliver exactly those.
    std::vector<uint8_t> bytes(static_cast<size_t>(size - offset));
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that could not be opened or sought, and one that shrank after its size was
    // taken, so a partly filled buffer is not passed on.
    if (!in || static_cast<size_t>(in.gcount()) != bytes.size()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

// The whole entry, at most limit bytes; nullopt with error set when it is larger, unreadable
// or fails its checksum.
std::optional<std::vector<uint8_t>> ReadEntry(zip_t* zip, zip_uint64_t index, zip_uint64_t limit, std::string& error) {
    zip_stat_t st;
    zip_stat_init(&st);
    // libzip marks in valid which fields it filled in; size means nothing without its bit, and
    // both the limit and the allocation depend on it.
    if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = std::string("cannot stat the entry: ") + zip_strerror(zip);
        return std::nullopt;
    }
    // Compares the uncompressed size the archive declares, before memory is reserved for it, so a
    // small archive cannot ask for an arbitrarily large buffer.
    if (st.size > limit) {
        error = "the entry of " + std::to_string(st.size) + " bytes is above the limit of " + std::to_string(limit);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) {
        error = std::string("cannot open the entry: ") + zip_strerror(zip);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(st.size));
    // An empty entry skips this read, since the vector has no buffer to offer; the one-byte read
    // that follows still has to find the end.
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    // One more read must find the end: it also runs the checksum check.
    uint8_t extra = 0;
    zip_int64_t more = got < 0 ? -1 : zip_fread(file, &extra, 1);
    // For an entry declared as 10 bytes, got must be 10 and more 0. If the data runs on, more is 1
    // and the size is reported as wrong; a negative result from either read is libzip's own error,
    // a checksum mismatch included.
    if (got != static_cast<zip_int64_t>(bytes.size()) || more != 0) {
        // The message belongs to the open entry, so it is copied into error before zip_fclose
        // releases the handle.
        error = std::string("cannot read the entry: ") + (got < 0 || more < 0 ? zip_file_strerror(file) : "its size is wrong");
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    return bytes;
}

// The asset's object name: its file name without the extension.
std::string ObjectName(const std::string& assetName) {
    const size_t slash = assetName.rfind('/');
    std::string file = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
    const size_t dot = file.rfind('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}
}  // namespace

// Objects a caller still holds are left unmarked and stay usable. After an explicit Unload this
// call returns at once, and for a bundle whose opening failed halfway it closes whatever archive
// was already attached.
AssetBundle::~AssetBundle() { Unload(false); }

// Errors are logged with the path as the caller gave it, not the resolved one. The resolved file's
// name is handed to Open as the bundle name to use when the index has none.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t /*crc*/, uint64_t offset) {
    std::string error;
    auto file = ResolvePath(path, error);
    if (!file) {
        Fail(path, error);
        return nullptr;
    }
    auto bytes = ReadFrom(*file, offset, error);
    if (!bytes) {
        Fail(path, error);
        return nullptr;
    }
    return Open(std::move(*bytes), path, fs::path(*file).filename().string());
}

// There is no file to take a name from, so the bundle's name stays empty when the index gives
// none.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes) {
    return Open(std::move(bytes), "<memory>", "");
}

// The request is shared between the caller and the frame hook, so the load still finishes if the
// caller lets go of it. The hook's id exists only once AddFrameHook has returned, so the lambda
// reads it through a shared box that is filled in by the time a frame starts. The path is captured
// by value because the caller's string may be gone by then.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, uint32_t crc, uint64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    Engine* engine = Engine::Current();
    if (!engine) {
        Fail(path, "an asynchronous load needs a running engine to finish on a later frame");
        // The request is marked done although it has no bundle, so a routine awaiting it resumes
        // and sees null instead of waiting for a frame that will not come.
        request->done_ = true;
        return request;
    }
    engine->CheckMainThread("AssetBundle::LoadFromFileAsync");
    // A hook added now first runs at the start of the next frame, never inside this call.
    auto hook = std::make_shared<int64_t>(0);
    *hook = engine->AddFrameHook(FramePhase::FrameStart, [request, hook, path, crc, offset] {
        if (request->done_) return;
        if (Engine* current = Engine::Current()) current->RemoveFrameHook(*hook);
        // The bundle is stored before done_ is set, so whoever sees a finished request also sees
        // its result. A failed load leaves null here and still finishes the request.
        request->bundle_ = LoadFromFile(path, crc, offset);
        request->done_ = true;
    });
    return request;
}

// Builds the bundle step by step and publishes it last. A return before the registration destroys
// the half-built bundle, whose destructor closes the archive and frees the image, so the failure
// paths need no cleanup of their own once zip_ is set.
std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes, const std::string& where, std::string fallbackName) {
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->where_ = where;
    bundle->bytes_ = std::move(bytes);
    zip_error_t zerror;
    zip_error_init(&zerror);
    // The source reads straight from bytes_ without copying it (the 0 tells libzip not to free the
    // data). The image is therefore moved into the bundle first, and must be neither resized nor
    // freed while zip_ is open.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &zerror);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror) : nullptr;
    if (!zip) {
        // zip_open_from_source takes over the source only on success, so after a failure it is
        // still ours to free.
        if (source) zip_source_free(source);
        Fail(where, std::string("not a bundle archive (") + zip_error_strerror(&zerror) + ")");
        zip_error_fini(&zerror);
        return nullptr;
    }
    zip_error_fini(&zerror);
    bundle->zip_ = zip;  // from here the destructor closes it
    std::string error;
    const zip_int64_t indexEntry = zip_name_locate(zip, AssetBundleIndex::kEntryName, 0);
    if (indexEntry < 0) {
        Fail(where, std::string("no index entry \"") + AssetBundleIndex::kEntryName + "\"");
        return nullptr;
    }
    auto indexBytes = ReadEntry(zip, static_cast<zip_uint64_t>(indexEntry), AssetBundleIndex::kMaxIndexBytes, error);
    if (!indexBytes) {
        Fail(where, "index unreadable: " + error);
        return nullptr;
    }
    auto index = AssetBundleIndex::Parse(std::string_view(reinterpret_cast<const char*>(indexBytes->data()), indexBytes->size()), error);
    if (!index) {
        Fail(where, "index invalid: " + error);
        return nullptr;
    }
    bundle->entries_.reserve(index->assets.size());
    for (const AssetBundleEntry& asset : index->assets) {
        // Zip positions are resolved once here, so entries_ runs parallel to the index's assets
        // and LoadAt needs no name search. It also makes a missing entry fail the whole open
        // rather than a later load.
        const zip_int64_t entry = zip_name_locate(zip, asset.entry.c_str(), 0);
        if (entry < 0) {
            Fail(where, "asset \"" + asset.name + "\" names the entry \"" + asset.entry + "\", which is not in the archive");
            return nullptr;
        }
        bundle->entries_.push_back(static_cast<zip_uint64_t>(entry));
    }
    // "ui/menu.prefab" is filed under its full name, under "menu.prefab" and under "menu". Several
    // assets may share a short key, and appending i in rising order keeps each list in index
    // order. A name without an extension gets no third key, as its file name key already covers
    // it.
    for (size_t i = 0; i < index->assets.size(); ++i) {
        const std::string& full = index->assets[i].name;
        const size_t slash = full.rfind('/');
        const std::string file = slash == std::string::npos ? full : full.substr(slash + 1);
        const size_t dot = file.rfind('.');
        bundle->lookup_[0][full].push_back(i);
        bundle->lookup_[1][file].push_back(i);
        if (dot != std::string::npos && dot > 0) bundle->lookup_[2][file.substr(0, dot)].push_back(i);
    }
    // The name is taken before the index is moved from on the next line.
    bundle->name_ = index->name.empty() ? std::move(fallbackName) : index->name;
    bundle->index_ = std::move(*index);
    // Both vectors get a slot per asset, which lets LoadAt check i against cache_ alone and then
    // use it for broken_ and entries_ as well.
    bundle->cache_.resize(bundle->index_.assets.size());
    bundle->broken_.resize(bundle->index_.assets.size());
    {
        std::lock_guard lock(Bundles().mutex);
        Bundles().loaded.push_back(bundle.get());
    }
    // Set only once the bundle is listed, so Unload on a bundle that failed to open skips the
    // registry.
    bundle->registered_ = true;
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(index_.assets.size());
    for (const AssetBundleEntry& a : index_.assets) names.push_back(a.name);
    return names;
}

// The unloaded_ test comes first so that asking an unloaded bundle gives a plain false, without
// the error Matches would log.
bool AssetBundle::Contains(const std::string& name) const { return !unloaded_ && !Matches(name).empty(); }

std::vector<size_t> AssetBundle::Matches(const std::string& name) const {
    std::vector<size_t> found;
    if (unloaded_) {
        Debug::LogError("AssetBundle '" + name_ + "': cannot load \"" + name + "\", the bundle was unloaded");
        return found;
    }
    // Only the wanted name is lowered here; the keys were filed just as the index spells them, so
    // the lookup relies on the index holding lower-case names.
    const std::string wanted = base::AsciiLowered(name);
    // The tiers run from full name to bare file name, which makes the order of found the order of
    // preference. A name without a slash sits in the first two tiers under the same key, hence the
    // duplicate check below.
    for (const auto& tier : lookup_) {
        auto it = tier.find(wanted);
        if (it == tier.end()) continue;
        for (size_t i : it->second)
            if (std::find(found.begin(), found.end(), i) == found.end()) found.push_back(i);
    }
    return found;
}

std::shared_ptr<Object> AssetBundle::LoadAt(size_t i) const {
    if (unloaded_ || i >= cache_.size()) return nullptr;
    // A broken asset has a null cache slot, so this one return serves both cases: the cached
    // object, or null without a second read or log line.
    if (cache_[i] || broken_[i]) return cache_[i];
    const AssetBundleEntry& asset = index_.assets[i];
    std::string error;
    auto bytes = ReadEntry(zip_, entries_[i], kMaxEntryBytes, error);
    std::shared_ptr<Object> object;
    // Skipped when the read failed, which leaves object null and error set by ReadEntry; both
    // kinds of failure then share the branch below.
    if (bytes) object = BuildAsset(asset.type, ObjectName(asset.name), std::move(*bytes), error);
    if (!object) {
        broken_[i] = true;
        Debug::LogError("AssetBundle '" + name_ + "' (" + where_ + "): asset \"" + asset.name + "\" (" +
                        AssetTypeName(asset.type) + ") cannot be loaded: " + error);
        return nullptr;
    }
    cache_[i] = object;
    return object;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(const std::string& name) const {
    // Goes on to the next match when one is broken, so a damaged "menu.prefab" does not hide an
    // intact "menu.png" from a request for "menu".
    for (size_t i : Matches(name))
        if (auto object = LoadAt(i)) return object;
    return nullptr;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAssets() const {
    std::vector<std::shared_ptr<Object>> all;
    if (unloaded_) return all;
    for (size_t i = 0; i < cache_.size(); ++i)
        if (auto object = LoadAt(i)) all.push_back(std::move(object));
    return all;
}

// The order matters: the flag goes up first, so a repeated call returns early and loads are
// refused; objects are marked while cache_ still lists them; the archive is closed before the
// bytes it reads from are freed.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    if (unloadAllLoadedObjects) {
        for (const auto& object : cache_) {
            if (!object) continue;
            // A prefab is a whole tree of objects, so it has its own call that marks more than the
            // root.
            if (auto* prefab = dynamic_cast<Prefab*>(object.get())) prefab->MarkTreeDestroyed();
            else object->MarkDestroyed();
        }
    }
    if (registered_) {
        std::lock_guard lock(Bundles().mutex);
        auto& loaded = Bundles().loaded;
        loaded.erase(std::remove(loaded.begin(), loaded.end(), this), loaded.end());
        registered_ = false;
    }
    cache_.clear();
    broken_.clear();
    entries_.clear();
    for (auto& tier : lookup_) tier.clear();
    index_.assets.clear();
    // The archive was opened for reading, so it is dropped without any attempt to write. This must
    // precede the release of bytes_, which its source points into.
    if (zip_) zip_discard(zip_);
    zip_ = nullptr;
    // Swapping with an empty vector gives the memory back at once; clear() would keep the
    // capacity, here the size of the whole image.
    std::vector<uint8_t>().swap(bytes_);
}

// Copying under the lock lets FindLoadedAsset build assets, which may take long or log, without
// holding the mutex. Load order is kept, since bundles are appended at the end and erasing
// preserves the order of the rest.
std::vector<const AssetBundle*> AssetBundle::LoadedBundles() {
    std::lock_guard lock(Bundles().mutex);
    return {Bundles().loaded.begin(), Bundles().loaded.end()};
}

size_t AssetBundle::LoadedCount() {
    std::lock_guard lock(Bundles().mutex);
    return Bundles().loaded.size();
}

size_t AssetBundle::ReleaseUnused() {
    size_t released = 0;
    // A count of 1 means the cache holds the last share; weak pointers do not count. The slot goes
    // back to null with broken_ still false, so the next LoadAt builds the object anew from the
    // stored entry.
    for (auto& object : cache_)
        if (object && object.use_count() == 1) {
            object.reset();
            ++released;
        }
    return released;
}

size_t AssetBundle::ReleaseUnusedAssets() {
    std::vector<AssetBundle*> loaded;
    {
        // The lock covers just the copy: releasing objects runs their destructors, and std::mutex
        // cannot be locked again by the thread that already holds it.
        std::lock_guard lock(Bundles().mutex);
        loaded = Bundles().loaded;
    }
    size_t released = 0;
    for (AssetBundle* bundle : loaded) released += bundle->ReleaseUnused();
    return released;
}

}  // namespace engine
