/*
 * Chooses the data folder, names and rotates the numbered versions of stored files, maps content
 * types to extensions and back, and works on path and address text and on whole files. The folder
 * choice has two steps: SystemDataFolderCandidates reads the environment and Qt's standard places,
 * and ChooseDataFolder picks one of them through a FileSystem. Every version name comes from
 * VersionFileName, and the functions that rename or rotate versions walk the numbers from 2 up to
 * the first gap.
 */
#include "store/store_paths.h"

#include <cctype>
#include <cerrno>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "base/dates.h"
#include "base/text.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::store {

using xbase::OpenMode;

using xbase::File;

using language::Msg;
using xbase::DefaultFileSystem;
using xbase::FileSystem;
using xbase::JoinPath;

namespace {

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// A folder holds a store when main.dbf or main.init.dbf is found in it through FindCaseless. An
// empty path never holds one.
bool HoldsStore(FileSystem& fs, const std::string& dir) {
    if (dir.empty()) return false;
    for (const char* name : {"main.dbf", "main.init.dbf"}) {
        if (fs.Exists(FindCaseless(fs, dir, name))) return true;
    }
    return false;
}

std::string FromQt(const QString& s) { return s.toUtf8().toStdString(); }

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}

// ExtensionForType checks these pairs in order and takes the first exact match; several types
// share one extension.
const std::vector<std::pair<std::string_view, std::string_view>>& TypeToExtension() {
    static const std::vector<std::pair<std::string_view, std::string_view>> table = {
        {"text/html", ".html"},
        {"text/xml", ".xml"},
        {"text/plain", ".txt"},
        {"image/gif", ".gif"},
        {"image/pjpeg", ".jpg"}, {"image/jpeg", ".jpg"}, {"image/jpg", ".jpg"},
        {"image/png", ".png"}, {"image/x-png", ".png"},
        {"application/x-zip-compressed", ".zip"}, {"application/zip", ".zip"},
        {"application/x-gzip-compressed", ".gz"},
        {"application/x-compressed", ".jar"},
        {"application/x-rar-compressed", ".rar"},
        {"application/x-msdownload", ".exe"}, {"application/exe", ".exe"},
        {"application/x-executable", ".exe"}, {"application/x-msdos-program", ".exe"},
        {"application/octetstream", ".exe"}, {"application/octet-stream", ".exe"},
        {"application/x-director", ".dcr"},
        {"audio/mid", ".mid"},
        {"audio/wav", ".wav"},
        {"application/pdf", ".pdf"}, {"x-application/pdf", ".pdf"},
        {"application/x-javascript", ".js"}, {"text/javascript", ".js"},
        {"text/rtf", ".rtf"},
        {"application/x-java-class", ".class"},
        {"application/msword", ".doc"},
    };
    return table;
}

const std::vector<std::pair<std::string_view, std::string_view>>& ExtensionToType() {
    static const std::vector<std::pair<std::string_view, std::string_view>> table = {
        {".htm", "text/html"}, {".html", "text/html"}, {".asp", "text/html"},
        {".aspx", "text/html"},
        {".txt", "text/plain"}, {".log", "text/plain"}, {".sil", "text/plain"},
        {".xml", "text/xml"},
        {".gif", "image/gif"},
        {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".mid", "audio/mid"},
        {".wav", "audio/wav"},
        {".pdf", "application/pdf"},
        {".zip", "application/x-zip-compressed"},
        {".jar", "application/x-compressed"},
        {".rar", "application/x-rar-compressed"},
        {".exe", "application/x-msdownload"},
        {".js", "application/x-javascript"},
        {".dcr", "application/x-director"},
        {".rtf", "text/rtf"},
        {".class", "application/x-java-class"},
        {".doc", "application/msword"},
    };
    return table;
}

// The address extension when it is short enough to be one.
// ".tmp" names the partial file of every version (VersionFileName index
// 0): a stored file never takes it, or its partial file would be itself.
std::string NotPartial(std::string ext) { return Lower(ext) == ".tmp" ? ext + "_" : ext; }

// Extensions of up to six characters, the dot included, are kept: "a.php" gives ".php", while
// ".backup" (seven) gives an empty text.
std::string ShortExtension(std::string_view address) {
    std::string ext(Trim(ExtensionOf(address)));
    return ext.size() > 6 ? std::string() : NotPartial(ext);
}

}  // namespace

// A non-empty QUILLOP_DATA takes precedence over every other place. applicationDirPath needs a
// running QCoreApplication, so without one program_dir stays empty.
DataFolderCandidates SystemDataFolderCandidates() {
    DataFolderCandidates c;
    if (const char* env = std::getenv("QUILLOP_DATA"); env != nullptr && *env != '\0') {
        c.override_dir = env;
    }
    if (QCoreApplication::instance() != nullptr) {
        c.program_dir = FromQt(QCoreApplication::applicationDirPath());
    }
    c.data_location = FromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    c.config_location =
        FromQt(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return c;
}

// An override is used even when it holds no store. Otherwise the first of program folder, data
// location and config location that already holds a store is chosen.
Result<std::string> ChooseDataFolder(FileSystem& fs, const DataFolderCandidates& where) {
    std::string chosen;
    if (!where.override_dir.empty()) {
        chosen = where.override_dir;
    } else if (HoldsStore(fs, where.program_dir)) {
        chosen = where.program_dir;
    } else if (HoldsStore(fs, where.data_location)) {
        chosen = where.data_location;
    } else if (HoldsStore(fs, where.config_location)) {
        chosen = where.config_location;
    } else {
        // The program's folder is not writable on Linux: a new store goes
        // to the data location.
        chosen = where.data_location;
    }
    if (chosen.empty()) {
        return Status::Error(xbase::kErrOpen, translate("Engine", "no folder is available for the data"));
    }
    chosen = WithSlash(chosen);
    Status s = fs.CreateDirectories(chosen);
    if (!s.ok()) return s;
    return chosen;
}

// For "/d/page.html", index 0 gives "/d/page.tmp", 1 the file itself and 3 "/d/page (3).html".
// Only the last dot splits, and a name without a dot gets no extension: "readme (2)".
std::string VersionFileName(const std::string& file, int index) {
    std::string folder = FolderPart(file);
    std::string name = FilePart(file);
    auto dot = name.rfind('.');
    std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    if (index == 0) return folder + base + ".tmp";
    if (index == 1) return file;
    return folder + base + " (" + std::to_string(index) + ")" + ext;
}

void RenameVersionFiles(FileSystem& fs, const std::string& before, const std::string& after) {
    if (before == after) return;
    // Indexes 0 and 1 are always tried, since either may be missing while versions exist. From 2
    // on, the walk ends at the first missing version.
    for (int i = 0; fs.Exists(VersionFileName(before, i)) || i < 2; ++i) {
        const std::string from = VersionFileName(before, i), to = VersionFileName(after, i);
        if (!fs.Exists(from)) continue;
        // Only the main file may replace an existing target. If its rename fails and the target
        // exists, the target is removed and the rename is tried once more.
        if (!fs.Rename(from, to).ok() && i == 1 && fs.Exists(to)) {
            fs.Remove(to);
            fs.Rename(from, to);
        }
    }
}

// The loop first counts up to the first missing version, then works downward so that each rename
// lands on a name already freed. This keeps at most `keep` older copies, numbered 2 to keep+1.
// Example with keep 3 and (2), (3), (4) present: (4) is removed, (3) becomes (4), (2) becomes (3)
// and the file becomes (2). With keep 0 every numbered copy goes and the file stays.
void RotateVersions(FileSystem& fs, const std::string& file, int keep) {
    int k = 2;
    while (fs.Exists(VersionFileName(file, k))) ++k;
    for (int j = k - 1; j >= 2; --j) {
        if (j > keep) {
            fs.Remove(VersionFileName(file, j));
        } else {
            fs.Rename(VersionFileName(file, j), VersionFileName(file, j + 1));
        }
    }
    if (keep > 0 && fs.Exists(file)) fs.Rename(file, VersionFileName(file, 2));
}

std::string ExtensionOf(std::string_view address) {
    std::string_view s = address;
    auto cut = s.find_first_of("?#");
    if (cut != std::string_view::npos) s = s.substr(0, cut);
    auto sep = s.find_last_of("/\\:");
    if (sep != std::string_view::npos) s = s.substr(sep + 1);
    auto dot = s.rfind('.');
    if (dot == std::string_view::npos) return std::string();
    return Lower(s.substr(dot));
}

// The type is trimmed and lower-cased first. The "@DossierFtp" text of the current language is
// checked last.
bool IsFolderPageType(std::string_view content_type) {
    if (content_type.empty()) return false;
    const std::string type = Lower(Trim(content_type));
    // The texts the languages shipped gave it, and that of a language file
    // in use now.
    for (std::string_view older : {kFolderPageType, std::string_view("dossier ftp"), std::string_view("folder ftp"),
                                   std::string_view("ftp-mapp")}) {
        if (type == older) return true;
    }
    return type == Lower(Msg("@DossierFtp"));
}

std::string ExtensionForType(std::string_view content_type, std::string_view address) {
    std::string type = Lower(Trim(content_type));
    if (type.empty()) return ShortExtension(address);
    // Any text/html type, with or without parameters, gives ".html" without a table lookup; so do
    // folder-listing types.
    if (StartsWith(type, "text/html")) return ".html";
    if (IsFolderPageType(type)) return ".html";
    // Parameters such as a character set do not change the extension.
    std::string bare(Trim(std::string_view(type).substr(0, type.find(';'))));
    for (const auto& [t, ext] : TypeToExtension()) {
        if (bare == t) return std::string(ext);
    }
    // Types missing from the table go to Qt's MIME database, and its preferred suffix also passes
    // through NotPartial. If that fails too the address decides, and ".txt" is the last resort.
    QMimeDatabase db;
    QMimeType mime = db.mimeTypeForName(QString::fromStdString(bare));
    if (mime.isValid() && !mime.preferredSuffix().isEmpty()) {
        return NotPartial("." + FromQt(mime.preferredSuffix()));
    }
    std::string ext = ShortExtension(address);
    return ext.empty() ? ".txt" : ext;
}

std::string TypeForExtension(std::string_view extension) {
    // Case and a missing dot do not matter: "JPG" becomes ".jpg" and gives image/jpeg. Unknown
    // extensions are matched by Qt against the name "x" plus the extension, taking its first type.
    std::string ext = Lower(Trim(extension));
    if (ext.empty() || ext == ".") return std::string();
    if (ext[0] != '.') ext = "." + ext;
    for (const auto& [e, type] : ExtensionToType()) {
        if (ext == e) return std::string(type);
    }
    QMimeDatabase db;
    const QList<QMimeType> types =
        db.mimeTypesForFileName(QString::fromStdString("x" + ext));
    if (!types.isEmpty()) return FromQt(types.first().name());
    return std::string();
}

// Each pass removes the first "../" that starts a segment, together with the segment before it.
// "a/b/../c" becomes "a/c", and "x/../../y" becomes "../y" and then "y". After an empty segment
// there is nothing to climb out of, so "a//../b" gives "a//b".
std::string FixPath(std::string_view path) {
    std::string s(path);
    // A "../" step that starts a path segment.
    auto find_step = [&s]() {
        for (size_t i = s.find("../"); i != std::string::npos; i = s.find("../", i + 1)) {
            if (i == 0 || s[i - 1] == '/') return i;
        }
        return std::string::npos;
    };
    for (size_t i = find_step(); i != std::string::npos; i = find_step()) {
        if (i == 0) {
            s.erase(0, 3);  // a step above the start is dropped
            continue;
        }
        size_t slash = i - 1;
        size_t j = slash;
        while (j > 0 && s[j - 1] != '/') --j;
        if (j == slash) {
            s.erase(i, 3);  // nothing to climb out of
        } else {
            s.erase(j, i + 3 - j);  // "name/../"
        }
    }
    return s;
}

std::string RemoveTrailingSeparator(std::string_view s) {
    if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.remove_suffix(1);
    return std::string(s);
}

std::string ToSlashes(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

// The slash stays, so FolderPart plus FilePart gives back the path. Without a slash the folder
// part is empty.
std::string FolderPart(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FilePart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool CreateFolderIfMissing(FileSystem& fs, const std::string& path) {
    return fs.CreateDirectories(path).ok();
}

// A link to a folder is refused rather than followed. Only plain files and links directly inside
// are removed, so a folder with subfolders stays and the answer is false. The first error ends the
// loop.
bool DeleteFolder(const std::string& path) {
    namespace fsys = std::filesystem;
    std::error_code ec;
    if (fsys::is_symlink(fsys::symlink_status(path, ec))) return false;
    for (fsys::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        auto st = it->symlink_status(ec);
        if (!ec && (fsys::is_regular_file(st) || fsys::is_symlink(st))) {
            fsys::remove(it->path(), ec);
        }
    }
    return fsys::remove(path, ec) && !ec;
}

bool IsFolder(const std::string& path) { return DefaultFileSystem()->IsDirectory(path); }

// A negative `at_most` reads the whole file. `content` ends with the bytes actually read, which is
// fewer if the file shrank meanwhile.
bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* content, int64_t at_most) {
    auto opened = fs.Open(path, OpenMode::kRead);
    if (!opened.ok()) return false;
    File& file = **opened;
    auto size = file.Size();
    if (!size.ok()) return false;
    content->resize(at_most >= 0 ? std::min<size_t>(*size, static_cast<size_t>(at_most)) : static_cast<size_t>(*size));
    size_t got = 0;
    if (!file.ReadAt(0, content->data(), content->size(), &got).ok()) return false;
    content->resize(got);
    return true;
}

bool WriteWholeFile(FileSystem& fs, const std::string& path, std::string_view content) {
    auto opened = fs.Open(path, OpenMode::kCreate);
    if (!opened.ok()) return false;
    File& file = **opened;
    return file.WriteAt(0, content.data(), content.size()).ok() && file.Sync().ok();
}

int64_t FileSize(const std::string& file) {
    struct stat st {};
    // Gives -1 for a missing path and for anything but a regular file, folders included.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

double FileDate(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return -1;
    return DateTimeFromTime(st.st_mtime);
}

// The copy goes to `to` plus ".part" and is renamed over `to` only when complete, so `to` never
// holds part of a copy. On failure the part file is unlinked. O_NOFOLLOW refuses a link at the
// part name.
bool CopyFileWithin(const std::string& from, const std::string& to, int64_t at_most) {
    const int64_t size = FileSize(from);
    if (size < 0 || size > at_most) return false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const std::string temp = to + ".part";
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = out >= 0;
    int64_t copied = 0;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        copied += n;
        if (copied > at_most) {
            ok = false;  // it grew while it was read
            break;
        }
        // write may take fewer bytes than asked, so the rest is offered again. An interrupted call
        // is retried, and a write of zero bytes counts as a failure.
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), to.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool SameFileContent(const std::string& a, const std::string& b) {
    // Both must be regular files of equal size. Because the sizes match, a short read of the first
    // file means both have ended.
    if (FileSize(a) < 0 || FileSize(a) != FileSize(b)) return false;
    std::FILE* fa = std::fopen(a.c_str(), "rb");
    std::FILE* fb = fa == nullptr ? nullptr : std::fopen(b.c_str(), "rb");
    bool same = fa != nullptr && fb != nullptr;
    char ba[65536], bb[65536];
    while (same) {
        const size_t na = std::fread(ba, 1, sizeof ba, fa);
        const size_t nb = std::fread(bb, 1, sizeof bb, fb);
        same = na == nb && std::memcmp(ba, bb, na) == 0;
        if (na < sizeof ba) break;
    }
    if (fa != nullptr) std::fclose(fa);
    if (fb != nullptr) std::fclose(fb);
    return same;
}

int64_t FreeSpace(const std::string& folder) {
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) != 0) return -1;
    // Blocks free for unprivileged users times the fragment size; -1 if statvfs fails.
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

// Both access and modification time become `date`, in whole seconds; a link is followed.
bool SetFileDate(const std::string& file, double date) {
    struct timespec times[2];
    times[0].tv_sec = TimeFromDateTime(date);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

std::string RelativePath(std::string_view base, std::string_view target) {
    std::string base_text(base);
    std::string cut = base_text.substr(0, base_text.find('?'));
    std::string normal = RemoveTrailingSeparator(ToSlashes(cut));
    std::string b = normal == base_text ? normal + "/" : FolderPart(ToSlashes(cut));
    std::string result;
    while (!b.empty() && !StartsWith(target, b)) {
        b = FolderPart(RemoveTrailingSeparator(b));
        result += "../";
    }
    result += std::string(target.substr(b.size()));
    return result;
}

std::string CombineURL(std::string_view base, std::string_view relative) {
    return AddressCombiner(base).Combine(relative);
}

std::string AddressCombiner::Combine(std::string_view relative) const {
    if (StartsWith(relative, "file://")) return std::string(relative);
    if (StartsWith(relative, "mailto:") || StartsWith(relative, "news:")) {
        return std::string(relative);
    }
    std::string rel = ToSlashes(Trim(relative));
    auto finish = [](std::string s) {
        std::replace(s.begin(), s.end(), '\\', '/');
        if (StartsWith(s, "file:////")) s.erase(5, 2);
        return s;
    };
    if (auto combined = resolver_.Resolve(rel)) return finish(*combined);
    if (auto combined = ResolveUrl(base_ + "/", rel)) return finish(*combined);
    return std::string();
}

std::string CombineURL3(std::string_view base, std::string_view middle,
                        std::string_view relative) {
    if (middle.empty()) return CombineURL(base, relative);
    return CombineURL(CombineURL(base, middle), relative);
}

std::string FileNameFromAddress(std::string_view address) {
    std::string s(address);
    auto question = s.find('?');
    if (question != std::string::npos) {
        auto sep = s.find_last_of("/\\");
        std::string last = sep == std::string::npos ? s : s.substr(sep + 1);
        if (last.find('.') != std::string::npos) {
            s[question] = ' ';
        } else {
            s.resize(question);
        }
    }
    for (std::string_view stop : {";", "&", "./", "(", ")"}) {
        auto at = s.find(stop);
        if (at != std::string::npos) s.resize(at);
    }
    s = RemoveTrailingSeparator(ToSlashes(s));
    s = std::string(Trim(FilePart(s)));
    ReplaceAll(s, "%20", " ");
    std::string out;
    for (char c : s) {
        switch (c) {
            case '#': case '*': out.push_back(' '); break;
            case '"': case '\'': break;
            case '|': case '/': case ':': out.push_back('_'); break;
            default: out.push_back(c);
        }
    }
    if (out.size() >= 64) out.resize(Utf8CutLength(out, 63));
    return out;
}

// Control characters and the listed signs become spaces, ":" becomes "-", and runs of spaces
// collapse: "a:b//c" gives "a-b c".
std::string SafeAgentName(std::string_view name) {
    std::string out;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '%' || c == '/' || c == '\\' || c == '?' || c == '*' || c == '"' ||
            c == '<' || c == '>' || c == '|') {
            c = ' ';
        } else if (c == ':') {
            c = '-';
        }
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    if (out.size() >= 64) out.resize(Utf8CutLength(out, 63));
    return std::string(Trim(out));
}

std::string SafeFileName(std::string_view name) {
    std::string out(name);
    std::string lower = Lower(out);
    // aux, con, prn, com or lpt with one digit, in any case, and names ending in a dot get "~"
    // added: "COM1" gives "COM1~" and "name." gives "name.~".
    bool reserved = lower == "aux" || lower == "con" || lower == "prn" ||
                    (!out.empty() && out.back() == '.') ||
                    (lower.size() == 4 && (StartsWith(lower, "com") || StartsWith(lower, "lpt")) &&
                     lower[3] >= '0' && lower[3] <= '9');
    if (reserved) out.push_back('~');
    for (char& c : out) {
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = ' ';
    }
    return std::string(Trim(out));
}

// Rejects empty names, "." and "..", and any name with a slash or a NUL, so a name is always one
// entry of its folder.
bool IsUsableName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Accepts eight letters, then an optional " (n)" with at least one digit, then an optional dot
// with one or more letters or digits. "abcdefgh (2).html" passes; "abcdefgh ().html" and
// "abcdefgh." do not.
bool IsStoreFileName(std::string_view name) {
    if (name.size() < 8) return false;
    for (size_t i = 0; i < 8; ++i) {
        if (!std::isalpha(static_cast<unsigned char>(name[i]))) return false;
    }
    size_t i = 8;
    if (name.compare(i, 2, " (") == 0) {
        size_t j = i + 2;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
        if (j == i + 2 || j >= name.size() || name[j] != ')') return false;
        i = j + 1;
    }
    if (i == name.size()) return true;
    if (name[i] != '.' || i + 1 == name.size()) return false;
    for (size_t j = i + 1; j < name.size(); ++j) {
        if (!std::isalnum(static_cast<unsigned char>(name[j]))) return false;
    }
    return true;
}

Result<std::string> SafeJoin(const std::string& dir, std::string_view name) {
    if (!IsUsableName(name)) {
        return Status::Error(xbase::kErrFieldValue,
                             Text(translate("Engine", "\"%1\" cannot be used as a file name"), name));
    }
    return JoinPath(dir, std::string(name));
}

// Renames a folder entry with the same base and one other extension to `file`: with "page.html"
// wanted and "page.htm" present, "page.htm" becomes "page.html". An entry with more dots after the
// base is skipped, and the first match in listing order wins.
bool FixExtension(FileSystem& fs, const std::string& file) {
    std::string folder = FolderPart(file);
    std::string name = FilePart(file);
    auto dot = name.rfind('.');
    std::string base = (dot == std::string::npos ? name : name.substr(0, dot)) + ".";
    for (const std::string& entry : fs.List(folder.empty() ? "." : folder)) {
        if (entry != name && StartsWith(entry, base) &&
            entry.find('.', base.size()) == std::string::npos) {
            return fs.Rename(folder + entry, file).ok();
        }
    }
    return false;
}

// Empty when Qt knows no documents location; otherwise it ends in "/".
std::string DocumentsFolder() {
    std::string dir =
        FromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return dir.empty() ? dir : WithSlash(dir);
}

}  // namespace quillop::store
