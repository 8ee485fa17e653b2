#pragma once
// Paths, files and folders, and Base64 text: stateless operations, callable from any thread.
//
// Two copies share this one implementation: VelaUtils::FileUtils (the game side) and
// VelaCommon::Utils::FileUtils (the launcher side). Their differences are the policy:
// how searchAllFiles compares include endings, and which few operations each side has.
//
// "Missing" means no file (or folder) at that path. Unless an operation says otherwise, a
// file-system failure (no access, a folder where a file is expected, a path that cannot be
// opened) throws std::filesystem::filesystem_error, and a copy or walk that fails part way
// stays as far as it got. Paths are joined with "/". Folder listings are sorted by name so
// walks and archives come out the same on every run; a symbolic link is listed as a file and
// never walked into (a walk cannot loop, and a delete cannot reach outside the folder).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelaUtils {

// What DeleteFiles did. As a bool: the folder is gone.
struct DeleteFilesResult {
    bool removed = false;  // the folder itself was deleted
    bool missing = false;  // there was no folder to delete
    // Files and folders whose deletion failed, each logged with its reason: the files of a
    // folder, then its sub-folders, in name order, top down. A folder that could not be listed
    // is named here and nothing below it is tried.
    std::vector<std::string> failed;
    // Sub-folders kept on purpose (their full path holds "$" or "Boot"), with all they hold.
    std::vector<std::string> kept;
    explicit operator bool() const { return removed; }
};

// Game side: include endings of searchAllFiles are compared without case.
struct GameSideFiles {
    static constexpr bool kIncludeIgnoresCase = true;
    static constexpr bool kLauncherSide = false;
};
// Launcher side: exact-case include endings; WriteAllBytes instead of SaveFileByByte, no
// GetSubFolders; the text scrambler and Md5Hash (forwarded to GameUtil).
struct LauncherSideFiles {
    static constexpr bool kIncludeIgnoresCase = false;
    static constexpr bool kLauncherSide = true;
};

template <class Policy>
class BasicFileUtils {
public:
    using StringList = std::vector<std::string>;
    using Bytes = std::vector<uint8_t>;

    // --- paths and names ---------------------------------------------------------------
    // root and relative joined (a relative that starts with "/" wins; one separator between),
    // then every "\" made "/".
    static std::string GetFullPath(std::string_view root, std::string_view relative);
    // "\" made "/", then the text before the last "/" (the whole text when there is none).
    static std::string getFilePath(std::string_view path);
    // The text before the last "/" ("\" is not looked at). [path holds a "/", else
    // std::invalid_argument]
    static std::string GetDirectoryName(std::string_view path);
    // The first match of the regular expression; nullopt when there is none or it is empty.
    static std::optional<std::string> GetFirstMatch(std::string_view text, std::string_view pattern);
    // The text after the last separator; nullopt without a separator or when it ends in one.
    static std::optional<std::string> GetFileName(std::string_view path);
    // The extension without its dot (dir/a.txt gives txt). The character before the extension
    // may be any character, so dir/name gives "me"; nullopt without a separator.
    static std::optional<std::string> GetExName(std::string_view path);
    // The first run of characters other than "." directly followed by "."; the input itself
    // when there is none (dir/a.b.txt gives dir/a).
    static std::string RemoveExName(std::string_view text);

    // --- existence and folders ----------------------------------------------------------
    static bool IsFileExists(const std::string& path);
    static bool IsDirectoryExists(const std::string& path);
    // Creates the folder with its parents when missing.
    static void CheckDirection(const std::string& folder);
    // Deletes the folder with everything in it when it exists, then creates it empty.
    static void ClearDirection(const std::string& folder);
    // Nothing when the folder exists; else "\" made "/", a file of the folder's name deleted,
    // and the folder created with its parents.
    static void RecursionCreateFolder(const std::string& folder);
    // The folders of a file path exist afterwards (RecursionCreateFolder of getFilePath).
    static void CheckFileSavePath(const std::string& filePath);
    static void CheckFilePath(const std::string& filePath) { CheckFileSavePath(filePath); }
    // ClearDirection of the folder beside the engine's application data folder.
    static void CreateAssetFolder(const std::string& relativeFolder);
    static void DelFile(const std::string& path);
    // Deletes the folder's files, then (recursively) the sub-folders whose full path contains
    // neither "$" nor "Boot", then the folder itself once it is empty. A path that cannot be
    // deleted is reported (result.failed, and a logged warning) and the rest is still deleted;
    // the folders that hold a failure or a kept sub-folder stay. Never throws.
    [[nodiscard]] static DeleteFilesResult DeleteFiles(const std::string& folder);

    // --- loading and saving -------------------------------------------------------------
    // "" when missing; else the file as UTF-8 text (a byte-order mark honoured).
    static std::string LoadFile(const std::string& path);
    // nullopt when missing; else every byte of the file.
    static std::optional<Bytes> LoadByteFile(const std::string& path);
    // The text and a line feed, UTF-8 without a byte-order mark; the folders are made first
    // when the file is missing.
    static void SaveFile(const std::string& path, std::string_view text);
    static void SaveFileByByte(const std::string& path, const Bytes& bytes)
        requires(!Policy::kLauncherSide);
    static void WriteAllBytes(const std::string& path, const Bytes& bytes)
        requires(Policy::kLauncherSide);
    // Nothing when lines is empty or the file exists; else each line and a line feed (the
    // folder is not created).
    static void ListSaveFile(const std::string& path, const StringList& lines);

    // --- listing and walking (full paths; extensions compared exactly) -------------------
    // nullopt when missing; else the direct sub-folders.
    static std::optional<StringList> GetSubFolders(const std::string& folder)
        requires(!Policy::kLauncherSide);
    // nullopt when missing; else the folder's own files whose extension differs.
    static std::optional<StringList> GetDirectoryFiles(const std::string& folder, std::string_view extension);
    // As GetDirectoryFiles, but a missing folder throws.
    static StringList GetSubFilesExcept(const std::string& folder, std::string_view extension);
    // nullopt when missing; else the folder's own files whose extension equals the one given.
    static std::optional<StringList> GetDirectoryFilesByEx(const std::string& folder, std::string_view extension);
    // nullopt when missing; else this folder's files whose extension differs, then the same
    // for each sub-folder in turn.
    static std::optional<StringList> GetAllFilesExcept(const std::string& folder, std::string_view extension);
    // Sub-folders first, then this folder's files ("\" made "/"), each admitted when include is
    // null or the path ends with one of its texts (an empty list admits nothing).
    static void searchAllFiles(const std::string& folder, StringList& out, const StringList* include);
    // The same walk; files whose path ends with an exclude text (exact case) are left out; a
    // folder with no files and no sub-folders at all goes to emptyFolders when given.
    static void getAllFiles(const std::string& folder, StringList& files, StringList* emptyFolders,
                            const StringList* exclude);

    // --- copying (errors are not caught) --------------------------------------------------
    // to must end with a separator; files are overwritten.
    static void CopyFolder(const std::string& from, const std::string& to);
    // As CopyFolder, deleting each source file after its copy; source folders stay.
    static void CutFolder(const std::string& from, const std::string& to);
    // Every file and empty folder under source (exclusions applied), the source text replaced
    // by the target text in each path; source and target are first reduced by getFilePath.
    static void CopyFiles(const std::string& source, const std::string& target, const StringList* exclude);
    // As CopyFiles, the rest of each path after the source text lower-cased.
    static void CopyFilesToLower(const std::string& source, const std::string& target, const StringList* exclude);

    // --- Base64 ---------------------------------------------------------------------------
    static bool IsBase64Formatted(std::string_view text);
    // Empty or not Base64: the input unchanged; else the decoded bytes as UTF-8 text.
    static std::string FromBase64String(const std::string& text);
    // Empty or already valid Base64: the input unchanged (so "abcd" stays "abcd"); else the
    // Base64 of the text's bytes. Stored files rely on this pass-through.
    static std::string ToBase64String(const std::string& text);

    // --- text scrambler and digest (launcher side): the game side's GameUtil algorithms,
    // so a text scrambled by either side is unscrambled by the other ---------------------------
    static std::string passport_encrypt(std::string_view txt, std::string_view key)
        requires(Policy::kLauncherSide);
    // Throws std::invalid_argument for text that is not Base64 or has an odd second layer.
    static std::string passport_decrypt(std::string_view txt, std::string_view key)
        requires(Policy::kLauncherSide);
    static std::string passport_key(std::string_view txt, std::string_view encrypt_key)
        requires(Policy::kLauncherSide);
    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits; empty text when the digest
    // failed (logged).
    static std::string Md5Hash(std::string_view text)
        requires(Policy::kLauncherSide);

private:
    static void copyFolder(const std::string& from, const std::string& to, bool deleteSource);
    static void copyFiles(const std::string& source, const std::string& target, const StringList* exclude,
                          bool lower);
};

extern template class BasicFileUtils<GameSideFiles>;
extern template class BasicFileUtils<LauncherSideFiles>;

using FileUtils = BasicFileUtils<GameSideFiles>;

}  // namespace VelaUtils

namespace VelaCommon::Utils {
using FileUtils = VelaUtils::BasicFileUtils<VelaUtils::LauncherSideFiles>;
}  // namespace VelaCommon::Utils
