// Store folders and file names: the data folder, the file of each version
// of a document, extensions and content types, and the small path and
// address utilities every part of the engine uses. Paths use "/".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/url_resolve.h"
#include "xbase/file_system.h"
#include "base/status.h"

namespace quillop::store {

// Where a store may be. Every folder ends with "/" once chosen.
struct DataFolderCandidates {
    std::string override_dir;   // --data DIR or QUILLOP_DATA; wins when set
    std::string program_dir;    // a portable installation
    std::string data_location;  // XDG data location of the program
    std::string config_location;
};

// The candidates of this machine: the program's folder, the XDG data and
// config locations, and QUILLOP_DATA. Needs a QCoreApplication for the
// program's folder (empty without one).
DataFolderCandidates SystemDataFolderCandidates();

// The data folder: the override; else the program's folder, the data
// location or the config location, the first that holds a store ("main.dbf"
// or "main.init.dbf" in any letter case); else the data location. The folder
// is created when missing. The answer ends with "/".
Result<std::string> ChooseDataFolder(xbase::FileSystem& fs, const DataFolderCandidates& where);

// File of version `index` of the local file F = "dir/base.ext": 0 is
// "base.tmp" (the download in progress), 1 is F itself (the current
// version), k >= 2 is "base (k).ext".
std::string VersionFileName(const std::string& file, int index);

// Renames the files of every version of `before` (the partial file, the
// current one and the older ones, while they follow each other) to the
// same versions of `after`. A target of index 1 in the way is replaced.
void RenameVersionFiles(xbase::FileSystem& fs, const std::string& before, const std::string& after);

// Makes room for a new current version of `file`, keeping `keep` older
// versions. Errors are ignored.
void RotateVersions(xbase::FileSystem& fs, const std::string& file, int keep);

// Extension with its "." for a content type (and the address when the type
// is unknown); may be empty when there is no type.
std::string ExtensionForType(std::string_view content_type, std::string_view address);

// The content type stored for the page made of a folder's listing (FTP or
// local), whatever the language. Stores of older versions hold the
// lower-cased "@DossierFtp" text of the language in use when the page was
// made; IsFolderPageType knows those too.
inline constexpr std::string_view kFolderPageType = "ftp folder";
bool IsFolderPageType(std::string_view content_type);
// Content type for an extension given with or without its "."; empty when
// unknown.
std::string TypeForExtension(std::string_view extension);
// The lower-cased extension with its "." of the last part of an address or
// path, or empty.
std::string ExtensionOf(std::string_view address);

// Removes "../" steps from a path; the path never climbs above its start.
std::string FixPath(std::string_view path);
std::string RemoveTrailingSeparator(std::string_view s);
std::string ToSlashes(std::string_view s);
// The folder part of a path, with its final "/"; empty when there is none.
std::string FolderPart(std::string_view path);
std::string FilePart(std::string_view path);

bool CreateFolderIfMissing(xbase::FileSystem& fs, const std::string& path);
// Deletes every file of the folder, then the folder; sub-folders and the
// files that symbolic links point to are left alone.
bool DeleteFolder(const std::string& path);
bool IsFolder(const std::string& path);
int64_t FileSize(const std::string& file);  // -1 when missing
// The whole content of a file (at most its first `at_most` bytes when that
// is not negative), read through `fs`; false when it cannot be opened or
// read.
bool ReadWholeFile(xbase::FileSystem& fs, const std::string& path, std::string* content, int64_t at_most = -1);
// Writes `content` as the whole of `path` (made or emptied first).
bool WriteWholeFile(xbase::FileSystem& fs, const std::string& path, std::string_view content);
double FileDate(const std::string& file);   // -1 when missing
// Copies `from` over `to` (through a temporary file beside it), readable by
// its owner only; false, leaving `to` as it was, when `from` cannot be
// read, is larger than `at_most` bytes, or `to` cannot be written.
bool CopyFileWithin(const std::string& from, const std::string& to, int64_t at_most);
// Whether two files hold the same bytes (false when either cannot be read).
bool SameFileContent(const std::string& a, const std::string& b);
// The bytes that may still be written in `folder`'s file system, or -1
// when it cannot be told.
int64_t FreeSpace(const std::string& folder);
bool SetFileDate(const std::string& file, double date);

// `target` relative to the folder `base`, with "../" steps where needed.
std::string RelativePath(std::string_view base, std::string_view target);

// Combines an address with a relative one; empty when they do not combine.
std::string CombineURL(std::string_view base, std::string_view relative);

// CombineURL against one base, split once: for the many references of a
// page.
class AddressCombiner {
public:
    explicit AddressCombiner(std::string_view base) : base_(base), resolver_(base) {}
    std::string Combine(std::string_view relative) const;

private:
    std::string base_;
    UrlResolver resolver_;
};
std::string CombineURL3(std::string_view base, std::string_view middle,
                        std::string_view relative);

// A file name made from an address, for naming elements and exported files.
std::string FileNameFromAddress(std::string_view address);
// An agent name typed by the user, made fit for a folder name.
std::string SafeAgentName(std::string_view name);
// A file or folder name chosen by the user, made fit for every file system.
std::string SafeFileName(std::string_view name);
// A name that can stand as one entry of a folder: not empty, not "." or
// "..", without "/" or NUL.
bool IsUsableName(std::string_view name);
// Whether `name` is a stored file's name of the store's own form: 8
// letters (any case), an optional version " (n)", an optional extension of
// letters and digits.
bool IsStoreFileName(std::string_view name);
// `dir` joined with `name`; refused (kErrFieldValue) when the name is not
// usable, so that the path never leaves `dir`.
Result<std::string> SafeJoin(const std::string& dir, std::string_view name);

// Renames a file of the same base name and another extension to `file`.
bool FixExtension(xbase::FileSystem& fs, const std::string& file);

// The user's documents folder, with a final "/"; empty when unknown.
std::string DocumentsFolder();

}  // namespace quillop::store
