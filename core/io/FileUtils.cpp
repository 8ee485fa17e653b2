// The two FileUtils copies are one template over a small policy; both instantiations live
// here. Everything goes through std::filesystem on the path text as given, so a failure
// surfaces as std::filesystem::filesystem_error with the path in it. Folder listings are
// sorted by name; symbolic links are classified by the link itself (a link is a "file"), so
// no walk follows one.
#include "core/io/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/scene/GameUtil.h"
#include "core/text/Base64.h"
#include "core/text/PathText.h"
#include "core/text/Regex.h"
#include "platform/engine/Log.h"
#include "core/text/Utf8.h"
#include "platform/base/FileRead.h"
#include "platform/engine/Application.h"

namespace VelaUtils {

namespace fs = std::filesystem;

namespace {

// The file-name and stem patterns, compiled once:
//   file name "(?<=\\)[^\\]+$|(?<=/)[^/]+$", stem "[^\.]+(?=\.)".
const Regex& FileNamePattern() {
    static const Regex re(R"((?<=\\)[^\\]+$|(?<=/)[^/]+$)");
    return re;
}
const Regex& StemPattern() {
    static const Regex re(R"([^\.]+(?=\.))");
    return re;
}

// The extension pattern "(?<=\\[^\\]+.)[^\\.]+$|(?<=/[^/]+.)[^/.]+$" has a look-behind of no
// fixed length, which the regular-expression library cannot compile, so it is evaluated here
// with the same meaning: the first position p from the left where, for one separator S, the
// rest of the text is non-empty and holds neither S nor ".", the character before p is not a
// line feed (the "." of the look-behind), the one before that is not S, and an S lies
// somewhere before that.
std::optional<std::string> ExtensionMatch(std::string_view text) {
    const size_t n = text.size();
    auto firstOf = [&](char c) { return text.find(c); };
    auto lastBad = [&](char sep) {
        size_t a = text.rfind(sep), b = text.rfind('.');
        if (a == std::string_view::npos) return b;
        if (b == std::string_view::npos) return a;
        return a > b ? a : b;
    };
    const char seps[2] = {'\\', '/'};
    size_t first[2] = {firstOf(seps[0]), firstOf(seps[1])};
    size_t bad[2] = {lastBad(seps[0]), lastBad(seps[1])};
    for (size_t p = 3; p < n; ++p) {
        if (text[p - 1] == '\n') continue;
        for (int k = 0; k < 2; ++k) {
            bool restOk = bad[k] == std::string_view::npos || p > bad[k];
            if (restOk && text[p - 2] != seps[k] && first[k] != std::string_view::npos && first[k] + 3 <= p)
                return std::string(text.substr(p));
        }
    }
    return std::nullopt;
}

// Full paths of a folder's direct entries: folders (wantFolders) or everything else, sorted.
std::vector<std::string> List(const std::string& folder, bool wantFolders) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(folder))) {
        bool isFolder = fs::is_directory(e.symlink_status());
        if (isFolder == wantFolders) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (std::string& n : names) n = PathText::Join(folder, n);
    return names;
}

void DeleteFailed(const std::string& path, const std::error_code& ec, DeleteFilesResult& result) {
    engine::Debug::LogWarning("DeleteFiles: cannot delete " + path + ": " + ec.message());
    result.failed.push_back(path);
}

// DeleteFiles below one folder, with every failure recorded rather than thrown: a file that
// cannot go does not stop its siblings. True when the folder itself was deleted; a folder
// that still holds a failure or a kept sub-folder is left, which is not a failure of its own.
bool DeleteTree(const std::string& folder, DeleteFilesResult& result) {
    std::error_code ec;
    std::vector<std::string> files, folders;
    fs::directory_iterator it(fs::path(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // The listing's own entry type where the file system gives one (no look-up by path,
        // which a path past the length limit would fail); a link is a file, never walked
        // into. An entry whose type cannot be read is tried as a file: removing it reports
        // the reason when it cannot go.
        std::error_code typeError;
        const bool folder = !it->is_symlink(typeError) && !typeError && it->is_directory(typeError) && !typeError;
        (folder ? folders : files).push_back(it->path().filename().string());
    }
    if (ec) {
        DeleteFailed(folder, ec, result);
        return false;
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    bool empty = true;
    for (const std::string& name : files) {
        const std::string f = PathText::Join(folder, name);
        if (!fs::remove(f, ec) && ec) {
            DeleteFailed(f, ec, result);
            empty = false;
        }
    }
    for (const std::string& name : folders) {
        const std::string d = PathText::Join(folder, name);
        if (d.find('$') != std::string::npos || d.find("Boot") != std::string::npos) {
            result.kept.push_back(d);
            empty = false;
        } else if (!DeleteTree(d, result)) {
            empty = false;
        }
    }
    if (!empty) return false;
    if (!fs::remove(folder, ec) && ec) {
        DeleteFailed(folder, ec, result);
        return false;
    }
    return true;
}

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path) {
    throw fs::filesystem_error(what, fs::path(path), std::error_code(errno ? errno : EIO, std::generic_category()));
}

void WriteWhole(const std::string& path, const void* data, size_t size, std::ios::openmode extra = {}) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::out | std::ios::trunc | extra);
    if (!out) ThrowIo("cannot create file", path);
    if (size) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.flush();
    if (!out) ThrowIo("cannot write file", path);
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
    base::ReadFailure why = base::ReadFailure::None;
    auto bytes = base::ReadFileBytes(path, &why);
    if (!bytes) ThrowIo(why == base::ReadFailure::Open ? "cannot open file" : "cannot read file", path);
    return std::move(*bytes);
}

bool EndsWithAny(std::string_view text, const std::vector<std::string>& endings) {
    return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) { return PathText::EndsWith(text, e); });
}

// UTF-16 big-endian bytes to little-endian, for the one decoder we have.
std::string SwapPairs(std::string_view bytes) {
    std::string out(bytes.substr(0, bytes.size() & ~size_t{1}));
    for (size_t i = 0; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

}  // namespace

// --- paths and names ---------------------------------------------------------------------

template <class P>
std::string BasicFileUtils<P>::GetFullPath(std::string_view root, std::string_view relative) {
    return PathText::Slashes(PathText::Join(root, relative));
}

template <class P>
std::string BasicFileUtils<P>::getFilePath(std::string_view path) {
    std::string replaced = PathText::Slashes(path);
    size_t cut = replaced.rfind('/');
    return cut == std::string::npos ? replaced : replaced.substr(0, cut);
}

template <class P>
std::string BasicFileUtils<P>::GetDirectoryName(std::string_view path) {
    size_t cut = path.rfind('/');
    if (cut == std::string_view::npos)
        throw std::invalid_argument("GetDirectoryName: no \"/\" in \"" + std::string(path) + "\"");
    return std::string(path.substr(0, cut));
}

template <class P>
std::optional<std::string> BasicFileUtils<P>::GetFirstMatch(std::string_view text, std::string_view pattern) {
    auto m = Regex(pattern).FirstMatch(text);
    if (!m || m->empty()) return std::nullopt;
    return m;
}

template <class P>
std::optional<std::string> BasicFileUtils<P>::GetFileName(std::string_view path) {
    auto m = FileNamePattern().FirstMatch(path);
    if (!m || m->empty()) return std::nullopt;
    return m;
}

template <class P>
std::optional<std::string> BasicFileUtils<P>::GetExName(std::string_view path) {
    return ExtensionMatch(path);
}

template <class P>
std::string BasicFileUtils<P>::RemoveExName(std::string_view text) {
    auto m = StemPattern().FirstMatch(text);
    return m && !m->empty() ? *m : std::string(text);
}

// --- existence and folders ------------------------------------------------------------------

template <class P>
bool BasicFileUtils<P>::IsFileExists(const std::string& path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

template <class P>
bool BasicFileUtils<P>::IsDirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::status(path, ec));
}

template <class P>
void BasicFileUtils<P>::CheckDirection(const std::string& folder) {
    if (!IsDirectoryExists(folder)) fs::create_directories(folder);
}

template <class P>
void BasicFileUtils<P>::ClearDirection(const std::string& folder) {
    if (IsDirectoryExists(folder)) fs::remove_all(folder);
    fs::create_directories(folder);
}

template <class P>
void BasicFileUtils<P>::RecursionCreateFolder(const std::string& folder) {
    if (IsDirectoryExists(folder)) return;
    std::string replaced = PathText::Slashes(folder);
    std::string asFile = PathText::EndsWith(replaced, "/") ? replaced.substr(0, replaced.size() - 1) : replaced;
    if (!asFile.empty() && IsFileExists(asFile)) fs::remove(asFile);
    fs::create_directories(replaced);
}

template <class P>
void BasicFileUtils<P>::CheckFileSavePath(const std::string& filePath) {
    RecursionCreateFolder(getFilePath(filePath));
}

template <class P>
void BasicFileUtils<P>::CreateAssetFolder(const std::string& relativeFolder) {
    std::string data = engine::Application::dataPath();
    size_t cut = data.rfind('/');
    std::string base = cut == std::string::npos ? std::string() : data.substr(0, cut + 1);
    ClearDirection(PathText::Join(base, relativeFolder));
}

template <class P>
void BasicFileUtils<P>::DelFile(const std::string& path) {
    if (IsFileExists(path)) fs::remove(path);
}

template <class P>
DeleteFilesResult BasicFileUtils<P>::DeleteFiles(const std::string& folder) {
    DeleteFilesResult result;
    if (!IsDirectoryExists(folder)) {
        result.missing = true;
        return result;
    }
    result.removed = DeleteTree(folder, result);
    return result;
}

// --- loading and saving ------------------------------------------------------------------------

template <class P>
std::string BasicFileUtils<P>::LoadFile(const std::string& path) {
    if (!IsFileExists(path)) return "";
    std::vector<uint8_t> bytes = ReadWhole(path);
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (raw.starts_with("\xEF\xBB\xBF")) return Utf8::Sanitize(raw.substr(3));
    if (raw.starts_with("\xFF\xFE")) return Utf8::FromUtf16Le(raw.substr(2));
    if (raw.starts_with("\xFE\xFF")) return Utf8::FromUtf16Le(SwapPairs(raw.substr(2)));
    return Utf8::Sanitize(raw);
}

template <class P>
std::optional<typename BasicFileUtils<P>::Bytes> BasicFileUtils<P>::LoadByteFile(const std::string& path) {
    if (!IsFileExists(path)) return std::nullopt;
    return ReadWhole(path);
}

template <class P>
void BasicFileUtils<P>::SaveFile(const std::string& path, std::string_view text) {
    if (!IsFileExists(path)) CheckFileSavePath(path);
    std::string content(text);
    content.push_back('\n');
    WriteWhole(path, content.data(), content.size());
}

template <class P>
void BasicFileUtils<P>::SaveFileByByte(const std::string& path, const Bytes& bytes)
    requires(!P::kLauncherSide)
{
    if (!IsFileExists(path)) CheckFileSavePath(path);
    WriteWhole(path, bytes.data(), bytes.size());
}

template <class P>
void BasicFileUtils<P>::WriteAllBytes(const std::string& path, const Bytes& bytes)
    requires(P::kLauncherSide)
{
    if (!IsFileExists(path)) CheckFileSavePath(path);
    WriteWhole(path, bytes.data(), bytes.size());
}

template <class P>
void BasicFileUtils<P>::ListSaveFile(const std::string& path, const StringList& lines) {
    if (lines.empty() || IsFileExists(path)) return;
    std::string content;
    for (const std::string& line : lines) content.append(line).push_back('\n');
    WriteWhole(path, content.data(), content.size());
}

// --- listing and walking -------------------------------------------------------------------------

template <class P>
std::optional<typename BasicFileUtils<P>::StringList> BasicFileUtils<P>::GetSubFolders(const std::string& folder)
    requires(!P::kLauncherSide)
{
    if (!IsDirectoryExists(folder)) return std::nullopt;
    return List(folder, true);
}

template <class P>
typename BasicFileUtils<P>::StringList BasicFileUtils<P>::GetSubFilesExcept(const std::string& folder,
                                                                            std::string_view extension) {
    StringList out;
    for (std::string& f : List(folder, false))
        if (GetExName(f) != extension) out.push_back(std::move(f));
    return out;
}

template <class P>
std::optional<typename BasicFileUtils<P>::StringList> BasicFileUtils<P>::GetDirectoryFiles(const std::string& folder,
                                                                                           std::string_view extension) {
    if (!IsDirectoryExists(folder)) return std::nullopt;
    return GetSubFilesExcept(folder, extension);
}

template <class P>
std::optional<typename BasicFileUtils<P>::StringList> BasicFileUtils<P>::GetDirectoryFilesByEx(
    const std::string& folder, std::string_view extension) {
    if (!IsDirectoryExists(folder)) return std::nullopt;
    StringList out;
    for (std::string& f : List(folder, false))
        if (GetExName(f) == extension) out.push_back(std::move(f));
    return out;
}

template <class P>
std::optional<typename BasicFileUtils<P>::StringList> BasicFileUtils<P>::GetAllFilesExcept(const std::string& folder,
                                                                                           std::string_view extension) {
    if (!IsDirectoryExists(folder)) return std::nullopt;
    StringList out = GetSubFilesExcept(folder, extension);
    for (const std::string& d : List(folder, true)) {
        auto sub = GetAllFilesExcept(d, extension);
        if (sub) out.insert(out.end(), sub->begin(), sub->end());
    }
    return out;
}

template <class P>
void BasicFileUtils<P>::searchAllFiles(const std::string& folder, StringList& out, const StringList* include) {
    for (const std::string& d : List(folder, true)) searchAllFiles(d, out, include);
    for (const std::string& f : List(folder, false)) {
        bool admitted = include == nullptr;
        if (!admitted) {
            if constexpr (P::kIncludeIgnoresCase) {
                std::string lower = PathText::ToLowerAscii(f);
                admitted = std::any_of(include->begin(), include->end(), [&](const std::string& e) {
                    return PathText::EndsWith(lower, PathText::ToLowerAscii(e));
                });
            } else {
                admitted = EndsWithAny(f, *include);
            }
        }
        if (admitted) out.push_back(PathText::Slashes(f));
    }
}

template <class P>
void BasicFileUtils<P>::getAllFiles(const std::string& folder, StringList& files, StringList* emptyFolders,
                                    const StringList* exclude) {
    StringList folders = List(folder, true);
    StringList own = List(folder, false);
    for (const std::string& d : folders) getAllFiles(d, files, emptyFolders, exclude);
    for (const std::string& f : own)
        if (exclude == nullptr || !EndsWithAny(f, *exclude)) files.push_back(PathText::Slashes(f));
    if (emptyFolders && folders.empty() && own.empty()) emptyFolders->push_back(PathText::Slashes(folder));
}

// --- copying --------------------------------------------------------------------------------------

template <class P>
void BasicFileUtils<P>::copyFolder(const std::string& from, const std::string& to, bool deleteSource) {
    if (!IsDirectoryExists(to)) fs::create_directories(to);
    for (const std::string& d : List(from, true)) {
        std::string name(PathText::LastComponent(d));
        copyFolder(d + "/", to + name + "/", deleteSource);
    }
    for (const std::string& f : List(from, false)) {
        fs::copy_file(f, to + std::string(PathText::LastComponent(f)), fs::copy_options::overwrite_existing);
        if (deleteSource) fs::remove(f);
    }
}

template <class P>
void BasicFileUtils<P>::CopyFolder(const std::string& from, const std::string& to) {
    copyFolder(from, to, false);
}

template <class P>
void BasicFileUtils<P>::CutFolder(const std::string& from, const std::string& to) {
    copyFolder(from, to, true);
}

template <class P>
void BasicFileUtils<P>::copyFiles(const std::string& sourceIn, const std::string& targetIn, const StringList* exclude,
                                  bool lower) {
    std::string source = getFilePath(sourceIn);
    std::string target = getFilePath(targetIn);
    StringList files, empties;
    getAllFiles(source, files, &empties, exclude);
    auto mapPath = [&](const std::string& path) {
        if (!lower) return PathText::ReplaceAll(path, source, target);
        return target + PathText::ToLowerAscii(PathText::ReplaceAll(path, source, ""));
    };
    for (const std::string& e : empties) RecursionCreateFolder(mapPath(e));
    for (const std::string& f : files) {
        std::string to = mapPath(f);
        RecursionCreateFolder(getFilePath(to));
        fs::copy_file(f, to, fs::copy_options::overwrite_existing);
    }
}

template <class P>
void BasicFileUtils<P>::CopyFiles(const std::string& source, const std::string& target, const StringList* exclude) {
    copyFiles(source, target, exclude, false);
}

template <class P>
void BasicFileUtils<P>::CopyFilesToLower(const std::string& source, const std::string& target,
                                         const StringList* exclude) {
    copyFiles(source, target, exclude, true);
}

// --- Base64 -----------------------------------------------------------------------------------------

template <class P>
bool BasicFileUtils<P>::IsBase64Formatted(std::string_view text) {
    return Base64::Decode(text).has_value();
}

template <class P>
std::string BasicFileUtils<P>::FromBase64String(const std::string& text) {
    if (text.empty()) return text;
    auto bytes = Base64::Decode(text);
    if (!bytes) return text;
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

template <class P>
std::string BasicFileUtils<P>::ToBase64String(const std::string& text) {
    if (text.empty() || IsBase64Formatted(text)) return text;
    return Base64::Encode(text);
}

// --- text scrambler and digest -----------------------------------------------------------------

template <class P>
std::string BasicFileUtils<P>::passport_encrypt(std::string_view txt, std::string_view key)
    requires(P::kLauncherSide)
{
    return GameUtil::passport_encrypt(txt, key);
}

template <class P>
std::string BasicFileUtils<P>::passport_decrypt(std::string_view txt, std::string_view key)
    requires(P::kLauncherSide)
{
    return GameUtil::passport_decrypt(txt, key);
}

template <class P>
std::string BasicFileUtils<P>::passport_key(std::string_view txt, std::string_view encrypt_key)
    requires(P::kLauncherSide)
{
    return GameUtil::passport_key(txt, encrypt_key);
}

template <class P>
std::string BasicFileUtils<P>::Md5Hash(std::string_view text)
    requires(P::kLauncherSide)
{
    return GameUtil::Md5Hash(text);
}

template class BasicFileUtils<GameSideFiles>;
template class BasicFileUtils<LauncherSideFiles>;

}  // namespace VelaUtils
